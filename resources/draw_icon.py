# Draws the program's 32x32, 16-colour icon as XPM: a dial with two arrows,
# one unit turned into another.
W = 32
pal = {' ': 'None', 'k': '#000000', 'n': '#000080', 'b': '#0000FF', 'a': '#00FFFF',
       'y': '#FFFF00', 'r': '#FF0000', 'm': '#800000', 'w': '#FFFFFF', 's': '#C0C0C0', 'g': '#808080'}
img = [[' '] * W for _ in range(W)]
cx = cy = 15.5
for y in range(W):
    for x in range(W):
        d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
        if d <= 15.5:
            img[y][x] = 'n' if d > 13.8 else ('y' if d > 12.6 else 'a')
# top arrow pointing right (red), bottom arrow pointing left (blue)
def arrow(y0, right, c):
    for x in range(8, 24):
        for dy in (0, 1):
            img[y0 + dy][x] = c
    for i in range(5):
        for y in range(y0 - 4 + i, y0 + 6 - i):
            img[y][(19 + i + 1) if right else (12 - i - 1)] = c
arrow(10, True, 'r')
arrow(20, False, 'b')
# tick marks on the ring
for (x, y) in [(15, 2), (16, 2), (15, 29), (16, 29), (2, 15), (2, 16), (29, 15), (29, 16)]:
    img[y][x] = 'k'
used = sorted({c for row in img for c in row})
out = ['/* XPM */', 'static const char* const tavolen_icon_xpm[] = {',
       '"%d %d %d 1",' % (W, W, len(used))]
for c in used:
    out.append('"%s c %s",' % (c, pal[c]))
for i, row in enumerate(img):
    out.append('"%s"%s' % (''.join(row), ',' if i < W - 1 else ''))
out.append('};')
open(__import__('os').path.join(__import__('os').path.dirname(__file__), 'tavolen_icon.xpm'), 'w').write('\n'.join(out) + '\n')
