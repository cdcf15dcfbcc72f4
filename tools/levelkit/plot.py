"""The curve of the bot's win rate over the levels, drawn as an SVG."""

WIDTH, HEIGHT, MARGIN = 1200, 420, 50


def curve(the_plan, played, path):
    levels = sorted(n for n, r in played.items() if isinstance(r, list) and r)
    if not levels:
        return
    first, last = levels[0], max(levels[-1], levels[0] + 1)

    def x(n):
        return MARGIN + (n - first) / (last - first) * (WIDTH - 2 * MARGIN)

    def y(rate):
        return HEIGHT - MARGIN - rate * (HEIGHT - 2 * MARGIN)

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">',
           f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#FFF4DE"/>',
           '<style>text{font:12px sans-serif;fill:#27306B}</style>']
    for rate in (0, 0.25, 0.5, 0.75, 1):
        out.append(f'<line x1="{MARGIN}" x2="{WIDTH - MARGIN}" y1="{y(rate)}" y2="{y(rate)}" stroke="#E0D6C0"/>')
        out.append(f'<text x="8" y="{y(rate) + 4}">{int(rate * 100)} %</text>')
    step = max(1, (last - first) // 10)
    for n in range(first, last + 1, step):
        out.append(f'<text x="{x(n) - 10}" y="{HEIGHT - 20}">{n}</text>')
    rates = {n: sum(w for w, _ in played[n]) / len(played[n]) for n in levels}
    bars = max(1.0, (WIDTH - 2 * MARGIN) / (last - first + 1) - 0.5)
    for n in levels:
        out.append(f'<rect x="{x(n):.1f}" y="{y(rates[n]):.1f}" width="{bars:.1f}" '
                   f'height="{HEIGHT - MARGIN - y(rates[n]):.1f}" fill="#3E8BFF" opacity="0.55"/>')
    wanted = []
    for n in levels:
        difficulty = max(0.0, min(1.0, the_plan.base_difficulty(n) + the_plan.wave_offset(n)))
        wanted.append(f"{x(n):.1f},{y(the_plan.wanted_rate(n, difficulty)):.1f}")
    out.append(f'<polyline points="{" ".join(wanted)}" fill="none" stroke="#F5515F" stroke-width="1.5"/>')
    hundreds = {}
    for n in levels:
        hundreds.setdefault((n - 1) // 100, []).append(rates[n])
    for group, found in hundreds.items():
        mean = sum(found) / len(found)
        start, end = max(first, group * 100 + 1), min(last, group * 100 + 100)
        out.append(f'<line x1="{x(start):.1f}" x2="{x(end):.1f}" y1="{y(mean):.1f}" y2="{y(mean):.1f}" '
                   f'stroke="#3A9A30" stroke-width="4"/>')
    out.append(f'<text x="{MARGIN}" y="20">Bot win rate per level (bars), its mean per hundred (green) and the '
               f'plan\'s rate (red)</text>')
    out.append("</svg>")
    with open(path, "w", encoding="utf-8") as file:
        file.write("\n".join(out))
