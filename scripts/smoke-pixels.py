"""Pixel checks on a PPM screenshot for the smoke test."""
import sys

BACK = (245, 245, 235)  # the canvas's start background


def load(path):
    with open(path, "rb") as f:
        data = f.read()
    parts, pos = [], 0
    while len(parts) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        parts.append(data[pos:end])
        pos = end
    pos += 1
    w, h = int(parts[1]), int(parts[2])
    return w, h, data[pos:]


def pixel(img, x, y):
    w, _, px = img
    i = (y * w + x) * 3
    return tuple(px[i:i + 3])


def origin(img):
    w, h, _ = img
    for y in range(h - 240):
        for x in range(w - 320):
            if (pixel(img, x, y) == BACK and pixel(img, x + 319, y) == BACK
                    and pixel(img, x, y + 239) == BACK and pixel(img, x + 319, y + 239) == BACK
                    and pixel(img, x - 1, y) != BACK and pixel(img, x, y - 1) != BACK):
                return x, y
    sys.exit("smoke: no canvas in its start background found")


def main():
    img = load(sys.argv[2])
    if sys.argv[1] == "origin":
        print(*origin(img))
        return
    cx, cy, x1, y1, x2, y2 = map(int, sys.argv[3:9])
    black = (0, 0, 0)
    if sys.argv[1] == "gone":
        for x, y in [(x1 + 10, y1), (x2 - 10, y2), (x1, y1 + 20), (x2, y2 - 20)]:
            if pixel(img, cx + x, cy + y) != BACK:
                sys.exit(f"smoke: expected the deleted rectangle gone at {x},{y}, got {pixel(img, cx + x, cy + y)}")
        print("smoke: the rectangle was deleted")
        return
    for x, y in [(x1 + 10, y1), (x2 - 10, y2), (x1, y1 + 20), (x2, y2 - 20), (x2, y2)]:
        if pixel(img, cx + x, cy + y) != black:
            sys.exit(f"smoke: expected the rectangle's edge at {x},{y}, got {pixel(img, cx + x, cy + y)}")
    for x, y in [(x1 + 20, y1 + 20), (5, 200), (300, 5)]:
        if pixel(img, cx + x, cy + y) != BACK:
            sys.exit(f"smoke: expected the background at {x},{y}, got {pixel(img, cx + x, cy + y)}")
    print("smoke: rectangle and background as expected")


main()
