#pragma once
// A share written as a percentage the way the comparison screens and
// reports write it: two digits, a point, one digit and "%", cut off, never
// rounded (0.5823 is "58.2%", 0.0567 is "05.6%"). A share of exactly 0 is
// "00.0%" and of exactly 1 "100.0%"; a share above 1 (damaged figures)
// keeps all of its whole digits ("120.0%"), a negative one reads as 0.

#include <string>

std::string SharePercentText(double share);
