#pragma once
// The pool manager's screens, each one procedure started by the command loop.
// They meet the other screens only in the season files: the member list
// users.dat, the members' pick files and the schedule.

// Asks for a new member's name and adds the member with an empty pick file.
void ShowAddMember();

// Lets the user choose members and, after a confirmation, removes them with
// their pick files, until DONE.
void ShowRemoveMember();

// Members, one after the other, pick a week's games against the spread and
// over/under on the pick board; each visit to the board stores the week.
void ShowMakePicks();

// One member's picks of a week on the pick board, or every member's side
// picks of the week as initials beside the teams.
void ShowMemberPicks();

// The members' picks graded: a week game by game, member after member, or
// the season's counts of every member as a table.
void ShowMemberResults();
