// The backtest's chart: one panel of the win % by season and, after a sweep
// of strength factors, one of the win % by factor, each with the 52.38 %
// line a pick must beat at -110 and, behind the lines, bars of how many
// picks were graded (the scale on the right).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "exchange/backtest.h"

namespace {

// Draws the backtest's results as one SVG text, built by appending elements to a string.
// BacktestChartSvg turns season rows, and factor rows when there are some, into Point lists, and
// Panel lays out one list as a titled plot with two scales. The small helpers each return one
// element as text, and the scale lambdas inside Panel map percentages and pick counts to pixels.
// SVG paints later elements over earlier ones and its y grows downwards, so the order of appending
// decides what stays visible: grid, bars, break-even line, then the series.
constexpr int kWidth = 900;
// Less the margins below, the plot itself is 900 - 70 - 70 = 760 wide and 440 - 64 - 72 = 304
// high.
constexpr int kPanelHeight = 440;
constexpr int kLeft = 70;    // the win % scale
constexpr int kRight = 70;   // the picks scale
constexpr int kTop = 64;     // title and legend
constexpr int kBottom = 72;  // labels of the x axis and its title
constexpr std::string_view kSpreadColour = "#1f5fbf";
constexpr std::string_view kTotalColour = "#d9731a";
constexpr std::string_view kBreakEvenColour = "#c0202a";

// One place on the x axis: its label, the two win percentages and the two
// counts of picks graded.
struct Point {
  std::string label;
  // Empty when no pick was decided, which breaks the line and leaves out the mark.
  std::optional<double> spread;
  std::optional<double> total;
  // These counts include ties while the percentages leave them out, so a place with nothing but
  // ties has a bar and no mark.
  int spread_picks = 0;
  int total_picks = 0;
};

// Exactly one decimal in every case; the tick labels in Panel rely on this when they cut off the
// last two characters.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Makes text fit for element content. Quotes are left alone, so the result does not suit an
// attribute value.
std::string Escape(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    if (c == '&')
      escaped += "&amp;";
    else if (c == '<')
      escaped += "&lt;";
    else if (c == '>')
      escaped += "&gt;";
    else
      escaped += c;
  }
  return escaped;
}

// The y is the baseline of the text, hence the small offsets callers add to centre it on a line.
// Only the text is escaped; the attributes go in as they stand and must already be valid markup.
std::string Text(double x, double y, std::string_view text, std::string_view attributes = "") {
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\"" +
         (attributes.empty() ? "" : " " + std::string(attributes)) + ">" + Escape(text) +
         "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2, std::string_view attributes) {
  return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
         "\" y2=\"" + Number(y2) + "\" " + std::string(attributes) + "/>\n";
}

std::string Rect(double x, double y, double w, double h, std::string_view attributes) {
  return "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(w) +
         "\" height=\"" + Number(h) + "\" " + std::string(attributes) + "/>\n";
}

std::string Percent(double value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", value);
  return text;
}

// "against the spread 53.1% of 1234" for the legend.
std::string Overall(std::string_view what, int wins, int losses) {
  // WinPercent gives nothing when wins + losses is 0, and the legend then says so instead of
  // showing a percentage. With 531 won and 469 lost it reads "53.1% of 1000 decided".
  const std::optional<double> percent = WinPercent(wins, losses);
  return std::string(what) +
         (percent ? " " + Percent(*percent) + " of " + std::to_string(wins + losses) + " decided"
                  : " (no pick)");
}

// A panel whose top edge is at `top`.
std::string Panel(int top, std::string_view title, std::string_view x_title,
                  const std::vector<Point>& points, const std::string& spread_legend,
                  const std::string& total_legend) {
  std::string svg = "<g>\n";
  const double plot_left = kLeft;
  const double plot_right = kWidth - kRight;
  const double plot_top = top + kTop;
  const double plot_bottom = top + kPanelHeight - kBottom;
  svg += Text(kWidth / 2.0, top + 22, title,
              "text-anchor=\"middle\" font-size=\"17\" font-weight=\"bold\"");

  // The win % scale: whole steps of 5 around every value and the break-even.
  double low = kBreakEvenPercent;
  double high = kBreakEvenPercent;
  int most_picks = 0;
  for (const Point& p : points) {
    for (const std::optional<double>& v : {p.spread, p.total}) {
      if (!v) continue;
      low = std::min(low, *v);
      high = std::max(high, *v);
    }
    most_picks = std::max({most_picks, p.spread_picks, p.total_picks});
  }
  // The margin of 1 keeps a mark off the frame: a highest value of 55 becomes 56 and rounds up to
  // 60, a lowest of 50.3 becomes 49.3 and rounds down to 45. The result is held within 0 to 100.
  low = std::max(0.0, std::floor((low - 1.0) / 5.0) * 5.0);
  high = std::min(100.0, std::ceil((high + 1.0) / 5.0) * 5.0);
  // The scale covers at least 45 to 60, so small differences are not blown up and the divisor in
  // y_of is never 0.
  low = std::min(low, 45.0);
  high = std::max(high, 60.0);
  const double step = high - low > 40.0 ? 10.0 : 5.0;
  // The low end lies on plot_bottom and the high end on plot_top. In the first panel, with a scale
  // of 45 to 60, 50% lands at 368 - 5 / 15 x 304 = 266.7.
  const auto y_of = [&](double percent) {
    return plot_bottom - (percent - low) / (high - low) * (plot_bottom - plot_top);
  };
  // The picks scale: four round steps (1, 2 or 5 times a power of ten)
  // reaching at least the most picks.
  double picks_step = 1;
  // The inner break ends one power of ten, and the outer condition then ends the search. For 260
  // picks the steps 1, 2, 5, 10, 20 and 50 reach at most 200, so 100 is taken and the scale ends
  // at 400. With 4 picks or fewer the step stays 1, so picks_top is never 0.
  for (double power = 1; 4 * picks_step < most_picks; power *= 10) {
    for (double factor : {1.0, 2.0, 5.0}) {
      picks_step = factor * power;
      if (4 * picks_step >= most_picks) break;
    }
  }
  const double picks_top = 4 * picks_step;
  const auto y_of_picks = [&](int picks) {
    return plot_bottom - picks / picks_top * (plot_bottom - plot_top);
  };

  svg += Rect(plot_left, plot_top, plot_right - plot_left, plot_bottom - plot_top,
              "fill=\"#ffffff\" stroke=\"#444444\"");
  // The small tolerance keeps rounding in the sum from dropping the topmost line.
  for (double percent = low; percent <= high + 1e-9; percent += step) {
    const double y = y_of(percent);
    svg += Line(plot_left, y, plot_right, y, "stroke=\"#dddddd\"");
    // Ticks are whole numbers, so cutting two characters turns "55.0" into "55".
    svg += Text(plot_left - 8, y + 4, Number(percent).substr(0, Number(percent).size() - 2) + "%",
                "text-anchor=\"end\" font-size=\"12\"");
  }
  for (int k = 0; k <= 4; ++k) {
    const int picks = static_cast<int>(picks_step * k);
    svg += Text(plot_right + 8, y_of_picks(picks) + 4, std::to_string(picks),
                "font-size=\"12\" fill=\"#777777\"");
  }
  // Turned about its own anchor point, which is why the same coordinates appear again in the
  // rotation.
  svg += Text(18, (plot_top + plot_bottom) / 2, "win % (ties left out)",
              "font-size=\"13\" text-anchor=\"middle\" transform=\"rotate(-90 18 " +
                  Number((plot_top + plot_bottom) / 2) + ")\"");
  const double right_title_x = kWidth - 14;
  svg += Text(right_title_x, (plot_top + plot_bottom) / 2, "picks graded (bars)",
              "font-size=\"13\" fill=\"#777777\" text-anchor=\"middle\" transform=\"rotate(90 " +
                  Number(right_title_x) + " " + Number((plot_top + plot_bottom) / 2) + ")\"");
  svg += Text((plot_left + plot_right) / 2, top + kPanelHeight - 10, x_title,
              "text-anchor=\"middle\" font-size=\"13\"");

  // The bars, then the labels of the x axis.
  const double slot = (plot_right - plot_left) / std::max<std::size_t>(points.size(), 1);
  // The middle of slot i: ten points give slots of 76, with the first centre at 70 + 38 = 108.
  const auto x_of = [&](std::size_t i) { return plot_left + (i + 0.5) * slot; };
  // The spread bar ends at the centre and the total bar starts there. At 30% of the slot each, a
  // pair fills at most 60% and neighbouring pairs stay apart.
  const double bar = std::min(14.0, slot * 0.3);
  const bool tilted = points.size() > 12;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& p = points[i];
    const double x = x_of(i);
    if (p.spread_picks > 0) {
      svg += Rect(x - bar, y_of_picks(p.spread_picks), bar,
                  plot_bottom - y_of_picks(p.spread_picks), "fill=\"#c9d8ef\" stroke=\"none\"");
    }
    if (p.total_picks > 0) {
      svg += Rect(x, y_of_picks(p.total_picks), bar, plot_bottom - y_of_picks(p.total_picks),
                  "fill=\"#f3d9c0\" stroke=\"none\"");
    }
    svg += Line(x, plot_bottom, x, plot_bottom + 4, "stroke=\"#444444\"");
    if (tilted) {
      // Anchored at its end and turned by 45 degrees, the label runs up to its tick from the lower
      // left.
      svg += Text(x + 4, plot_bottom + 16, p.label,
                  "font-size=\"11\" text-anchor=\"end\" transform=\"rotate(-45 " + Number(x + 4) +
                      " " + Number(plot_bottom + 16) + ")\"");
    } else {
      svg += Text(x, plot_bottom + 18, p.label, "font-size=\"12\" text-anchor=\"middle\"");
    }
    if (!p.spread && !p.total) {
      svg += Text(x, plot_bottom - 6, "no picks",
                  "font-size=\"10\" fill=\"#999999\" text-anchor=\"middle\"");
    }
  }

  // The break-even line.
  const double even = y_of(kBreakEvenPercent);
  svg += Line(plot_left, even, plot_right, even,
              "stroke=\"" + std::string(kBreakEvenColour) +
                  "\" stroke-width=\"2\" stroke-dasharray=\"8 5\"");
  // The white outline is painted before the fill, so the words stay readable over bars and grid
  // lines.
  svg += Text(plot_right - 6, even - 6, "break-even at -110: 52.38%",
              "text-anchor=\"end\" font-size=\"12\" stroke=\"#ffffff\" stroke-width=\"3\" "
              "paint-order=\"stroke\" fill=\"" +
                  std::string(kBreakEvenColour) + "\"");

  // The two series, a polyline through the places that have a value (a
  // place without picks breaks it) and a mark at each.
  const auto series = [&](auto value, std::string_view colour, bool squares) {
    std::string out;
    std::string path;
    // Runs one step past the last point: that extra empty value writes out the run still open at
    // the end.
    for (std::size_t i = 0; i <= points.size(); ++i) {
      const std::optional<double> v = i < points.size() ? value(points[i]) : std::nullopt;
      if (v) {
        path += (path.empty() ? "" : " ") + Number(x_of(i)) + "," + Number(y_of(*v));
        continue;
      }
      // Points in a path are separated by a space, so a path without one holds a single point,
      // which needs no line and gets only its mark. Values at places 0, 1 and 3 give one polyline
      // from 0 to 1 and a lone mark at 3.
      if (path.find(' ') != std::string::npos) {
        out += "<polyline points=\"" + path + "\" fill=\"none\" stroke=\"" + std::string(colour) +
               "\" stroke-width=\"2\"/>\n";
      }
      path.clear();
    }
    // A second pass, so that the marks lie on top of the lines.
    for (std::size_t i = 0; i < points.size(); ++i) {
      const std::optional<double> v = value(points[i]);
      if (!v) continue;
      const double x = x_of(i);
      const double y = y_of(*v);
      out += squares ? Rect(x - 3.5, y - 3.5, 7, 7, "fill=\"" + std::string(colour) + "\"")
                     : "<circle cx=\"" + Number(x) + "\" cy=\"" + Number(y) + "\" r=\"4\" fill=\"" +
                           std::string(colour) + "\"/>\n";
    }
    return out;
  };
  svg += series([](const Point& p) { return p.spread; }, kSpreadColour, false);
  svg += series([](const Point& p) { return p.total; }, kTotalColour, true);

  // The legend, under the title.
  const double legend_y = top + 44;
  // The legend repeats the marks of the series, a circle for the spread and a square for the
  // totals; a change to one needs the same change here.
  svg += "<circle cx=\"" + Number(plot_left + 6) + "\" cy=\"" + Number(legend_y - 4) +
         "\" r=\"4\" fill=\"" + std::string(kSpreadColour) + "\"/>\n";
  svg += Text(plot_left + 16, legend_y, spread_legend, "font-size=\"13\"");
  const double second = plot_left + 380;
  svg += Rect(second + 2.5, legend_y - 7.5, 7, 7, "fill=\"" + std::string(kTotalColour) + "\"");
  svg += Text(second + 16, legend_y, total_legend, "font-size=\"13\"");
  svg += "</g>\n";
  return svg;
}

}  // namespace

std::string BacktestChartSvg(const BacktestChartData& data) {
  std::vector<Point> seasons;
  GradeCounts all;
  for (const BacktestSeason& season : data.seasons) {
    const GradeCounts& c = season.counts;
    seasons.push_back({std::to_string(season.season), WinPercent(c.ats_wins, c.ats_losses),
                       WinPercent(c.ou_wins, c.ou_losses), c.ats_wins + c.ats_losses + c.ats_ties,
                       c.ou_wins + c.ou_losses + c.ou_ties});
    // The overall percentage comes from the summed counts, not from an average of the seasons:
    // 60-40 and 100-100 give 160 of 300, 53.3%, where averaging would give 55%.
    all.Add(c);
  }
  // The panels are stacked, so this sets the height of the whole picture, 440 or 880, and the
  // second panel starts at kPanelHeight.
  const int panels = data.factors.empty() ? 1 : 2;
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) +
         "\" height=\"" + std::to_string(kPanelHeight * panels) + "\" viewBox=\"0 0 " +
         std::to_string(kWidth) + " " + std::to_string(kPanelHeight * panels) +
         "\" font-family=\"DejaVu Sans, Arial, sans-serif\">\n";
  svg += Rect(0, 0, kWidth, kPanelHeight * panels, "fill=\"#f7f7f4\"");
  const std::string factors = std::to_string(data.installation_factors.ats) + " / " +
                              std::to_string(data.installation_factors.ou);
  svg += Panel(0, "Computer picks by season: win % at strength factors " + factors,
               "season (weeks 2 on)", seasons,
               Overall("against the spread, all seasons:", all.ats_wins, all.ats_losses),
               Overall("totals, all seasons:", all.ou_wins, all.ou_losses));
  if (!data.factors.empty()) {
    std::vector<Point> factors_points;
    for (const BacktestFactor& factor : data.factors) {
      const GradeCounts& c = factor.counts;
      factors_points.push_back({std::to_string(factor.factor), WinPercent(c.ats_wins, c.ats_losses),
                                WinPercent(c.ou_wins, c.ou_losses),
                                c.ats_wins + c.ats_losses + c.ats_ties,
                                c.ou_wins + c.ou_losses + c.ou_ties});
    }
    // The check comes first because front() and back() need a season to be there.
    const std::string range = data.seasons.empty()
                                  ? std::string()
                                  : ", seasons " + std::to_string(data.seasons.front().season) +
                                        " to " + std::to_string(data.seasons.back().season);
    // The legends carry no overall figure here: each factor decides the same weeks again, so a sum
    // over factors would count the same games repeatedly.
    svg += Panel(kPanelHeight, "Computer picks by strength factor" + range,
                 "strength factor (tenths of a point), the same for the spread and the total",
                 factors_points, "against the spread", "totals");
  }
  svg += "</svg>\n";
  return svg;
}
