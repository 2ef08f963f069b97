#!/usr/bin/env python3
"""Writes made-up whole seasons in the two public layouts gzr-data imports
from a seeded generator: the games layout (one row a game) and the team
statistics layout (one row a team and game, with the figures of the game).

    tools/league_season.py FIRST [LAST] [--teams 30|32] [--seed N]
                           --games GAMES.csv [--stats STATS.csv] [--stats-from YEAR]

--teams 32 (the default): today's 32 clubs, 18 regular weeks of 17 games a
club (one bye each, in weeks 5 to 14) and four play-off rounds of 6, 4, 2
and 1 games in weeks 19 to 22. --teams 30: the clubs of 1997 by their
abbreviations of the time, 17 regular weeks and rounds of 4, 4, 2 and 1
games in weeks 18 to 21. --stats writes the team statistics of the seasons
from --stats-from (default LAST) to LAST; their scores are the games'.
The same arguments give the same files.
"""

import datetime
import random
import sys

MODERN = ["ARI", "ATL", "BAL", "BUF", "CAR", "CHI", "CIN", "CLE", "DAL", "DEN", "DET", "GB",
          "HOU", "IND", "JAX", "KC", "LA", "LAC", "LV", "MIA", "MIN", "NE", "NO", "NYG", "NYJ",
          "PHI", "PIT", "SEA", "SF", "TB", "TEN", "WAS"]
CLASSIC = ["ARI", "ATL", "BAL", "BUF", "CAR", "CHI", "CIN", "DAL", "DEN", "DET", "GB", "IND",
           "JAX", "KC", "MIA", "MIN", "NE", "NO", "NYG", "NYJ", "OAK", "PHI", "PIT", "STL",
           "SD", "SF", "SEA", "TB", "TEN", "WAS"]
GAMES_HEADER = ("game_id,season,game_type,week,gameday,weekday,gametime,away_team,away_score,"
                "home_team,home_score,location,result,total,overtime,spread_line,total_line,"
                "div_game,roof")
STATS_HEADER = ("season,week,team,season_type,opponent_team,completions,attempts,passing_yards,"
                "passing_tds,passing_interceptions,sacks_suffered,sack_yards_lost,"
                "sack_fumbles_lost,passing_epa,carries,rushing_yards,rushing_tds,"
                "rushing_fumbles_lost,receiving_fumbles_lost,def_interceptions,def_sacks,"
                "fg_made,fg_att,pat_made")


def half(x):
    return round(x * 2) / 2


def number(x):
    return ("%.1f" % x).rstrip("0").rstrip(".")


def rounds_without_repeats(n, count, rng):
    """`count` weeks in which every club plays once and no pair meets twice:
    random matchings, tried again until they fit."""
    while True:
        met = set()
        weeks = []
        for _ in range(count):
            for _attempt in range(100):
                clubs = list(range(n))
                rng.shuffle(clubs)
                week = []
                while clubs:
                    a = clubs.pop()
                    partner = next((b for b in clubs if (a, b) not in met), None)
                    if partner is None:
                        break
                    clubs.remove(partner)
                    week.append((a, partner))
                if len(week) == n // 2:
                    break
            else:
                break
            for a, b in week:
                met.update({(a, b), (b, a)})
            weeks.append(week)
        if len(weeks) == count:
            return weeks


def regular_weeks(n, weeks, rng):
    """`weeks` weeks in which every club plays weeks - 1 games: one bye each,
    taken out of weeks 5 to 14."""
    while True:
        schedule = rounds_without_repeats(n, weeks, rng)
        had_bye = set()
        byes_left = n // 2
        for week in range(4, 14):
            count = 2 if week < 10 else 1
            count = min(count, byes_left)
            free = [g for g in schedule[week] if g[0] not in had_bye and g[1] not in had_bye]
            for game in rng.sample(free, min(len(free), count)):
                schedule[week].remove(game)
                had_bye.update(game)
                byes_left -= 1
        if len(had_bye) == n:
            return schedule


def team_figures(rng, points, opponent_interceptions):
    touchdowns = max(0, min(points // 7, int(round(points / 7 + rng.gauss(0, 0.5)))))
    field_goals = max(0, (points - 7 * touchdowns) // 3)
    passing_tds = sum(1 for _ in range(touchdowns) if rng.random() < 0.6)
    attempts = rng.randint(24, 44)
    completions = int(attempts * rng.uniform(0.52, 0.72))
    carries = rng.randint(18, 34)
    return {
        "completions": completions, "attempts": attempts,
        "passing_yards": max(40, int(completions * rng.uniform(9, 13))),
        "passing_tds": passing_tds, "passing_interceptions": opponent_interceptions,
        "sacks_suffered": rng.randint(0, 5), "sack_yards_lost": rng.randint(0, 30),
        "sack_fumbles_lost": 1 if rng.random() < 0.1 else 0,
        "passing_epa": "%.3f" % rng.gauss(0, 8),
        "carries": carries, "rushing_yards": max(10, int(carries * rng.uniform(3, 5.5))),
        "rushing_tds": touchdowns - passing_tds,
        "rushing_fumbles_lost": 1 if rng.random() < 0.25 else 0,
        "receiving_fumbles_lost": 1 if rng.random() < 0.15 else 0,
        "def_sacks": rng.randint(0, 5), "fg_made": field_goals,
        "fg_att": field_goals + rng.randint(0, 1), "pat_made": touchdowns,
    }


def play(rng, strength, home, away, neutral):
    edge = strength[home] - strength[away] + (0 if neutral else 2.5)
    spread = half(edge + rng.gauss(0, 1.5))
    total = half(44 + rng.gauss(0, 3))
    margin = edge + rng.gauss(0, 13)
    points = max(6, total + rng.gauss(0, 10))
    home_score = max(0, int(round((points + margin) / 2)))
    away_score = max(0, int(round((points - margin) / 2)))
    if home_score == away_score:
        home_score += 3
    return spread, total, home_score, away_score


def season(year, clubs, rng, games_out, stats_out):
    n = len(clubs)
    modern = n == 32
    weeks = 18 if modern else 17
    strength = [rng.gauss(0, 4) for _ in clubs]
    start = datetime.date(year, 9, 7)
    start -= datetime.timedelta(days=(start.weekday() + 1) % 7)
    wins = [0] * n

    def game(week, kind, home, away, neutral=False):
        day = start + datetime.timedelta(weeks=week - 1)
        spread, total, hs, vs = play(rng, strength, home, away, neutral)
        game_id = "%d_%02d_%s_%s" % (year, week, clubs[away], clubs[home])
        games_out.append(",".join([
            game_id, str(year), kind, str(week), day.isoformat(), "Sunday", "13:00",
            clubs[away], str(vs), clubs[home], str(hs), "Neutral" if neutral else "Home",
            str(hs - vs), str(hs + vs), "0", number(spread), number(total), "0", "outdoors"]))
        if stats_out is not None:
            home_ints, away_ints = rng.randint(0, 2), rng.randint(0, 2)
            for team, opponent, points, thrown, taken in (
                    (home, away, hs, home_ints, away_ints), (away, home, vs, away_ints, home_ints)):
                f = team_figures(rng, points, thrown)
                f["def_interceptions"] = taken
                stats_out.append(",".join(
                    [str(year), str(week), clubs[team], "REG" if kind == "REG" else "POST",
                     clubs[opponent]] + [str(f[c]) for c in STATS_HEADER.split(",")[5:]]))
        return hs > vs

    for week, pairs in enumerate(regular_weeks(n, weeks, rng), start=1):
        for a, b in pairs:
            home, away = (a, b) if rng.random() < 0.5 else (b, a)
            wins[home if game(week, "REG", home, away) else away] += 1
    seeds = sorted(range(n), key=lambda t: (-wins[t], -strength[t]))
    week = weeks + 1
    if modern:  # 14 clubs: the two top seeds wait a round
        field = seeds[:14]
        pairs = [(field[2 + i], field[13 - i]) for i in range(6)]
        waiting = field[:2]
    else:
        field = seeds[:12]
        pairs = [(field[4 + i], field[11 - i]) for i in range(4)]
        waiting = field[:4]
    for kind in ("WC", "DIV", "CON", "SB"):
        winners = [h if game(week, kind, h, a, kind == "SB") else a for h, a in pairs]
        alive = waiting + winners
        waiting = []
        pairs = [(alive[i], alive[len(alive) - 1 - i]) for i in range(len(alive) // 2)]
        week += 1


def main(args):
    def option(name, default=None):
        if name in args:
            i = args.index(name)
            value = args[i + 1]
            del args[i:i + 2]
            return value
        return default
    seed = int(option("--seed", "1"))
    teams = int(option("--teams", "32"))
    games_path = option("--games")
    stats_path = option("--stats")
    first = int(args[0])
    last = int(args[1]) if len(args) > 1 else first
    stats_from = int(option("--stats-from", str(last)) if "--stats-from" in args else last)
    if games_path is None or teams not in (30, 32):
        sys.exit(__doc__)
    clubs = MODERN if teams == 32 else CLASSIC
    rng = random.Random(seed)
    games = [GAMES_HEADER]
    stats = [STATS_HEADER]
    for year in range(first, last + 1):
        wanted = stats_path is not None and year >= stats_from
        season(year, clubs, rng, games, stats if wanted else None)
    with open(games_path, "w") as out:
        out.write("\n".join(games) + "\n")
    if stats_path:
        with open(stats_path, "w") as out:
            out.write("\n".join(stats) + "\n")


if __name__ == "__main__":
    main(sys.argv[1:])
