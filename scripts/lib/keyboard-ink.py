"""Reads the extended keyboard off a screenshot of the game screen at 100 %: every key's caption
must leave ink on its face, and no two keys of the keyboard may look alike (a blank "I", or "É" and
"Ě" drawn with their marks shrunk to the same dot, fail).

    python3 keyboard-ink.py <screenshot.ppm> <window left> <window top>

Prints one line per fault and exits with 1 when there is one.
"""
import sys

CAPTIONS = ["A Á B C Č D Ď E Ě É F G H I Í J K L M N Ň".split(),
            "O Ó P Q R Ř S Š T Ť U Ú Ů Ü V W X Y Ý Z Ž".split()]
# In layout pixels of the window: the keyboard panel at 8, 344; the rows 24 and 56 below its top;
# the first key 88 from its left, the keys 16 apart, each 17 x 33.
PANEL_LEFT, PANEL_TOP, ROW_TOPS, FIRST_LEFT, STEP, WIDTH, HEIGHT = 8, 344, (24, 56), 88, 16, 17, 33
FRAME = 3  # the key's bevel and focus frame, left out


def read_ppm(path):
    data = open(path, 'rb').read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b'#':
            pos = data.index(b'\n', pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b'P6':
        sys.exit(f"{path}: not a binary pixel map")
    size = 2 if int(fields[3]) > 255 else 1
    return data[pos + 1:], int(fields[1]), size


def face(data, width, size, left, top):
    """The key's inside as rows of pixels."""
    rows = []
    for y in range(top + FRAME, top + HEIGHT - FRAME):
        start = (y * width + left + FRAME) * 3 * size
        row = data[start:start + (WIDTH - 2 * FRAME) * 3 * size]
        rows.append(tuple(row[i:i + 3 * size] for i in range(0, len(row), 3 * size)))
    return tuple(rows)


def main():
    path, left, top = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    data, width, size = read_ppm(path)
    faces, faults = {}, []
    for row, captions in enumerate(CAPTIONS):
        for i, caption in enumerate(captions):
            pixels = face(data, width, size, left + PANEL_LEFT + FIRST_LEFT + STEP * i,
                          top + PANEL_TOP + ROW_TOPS[row])
            flat = [p for r in pixels for p in r]
            background = max(set(flat), key=flat.count)
            ink = sum(p != background for p in flat)
            if ink < 4:
                faults.append(f"the key {caption} is blank ({ink} pixels of ink)")
            faces.setdefault(pixels, []).append(caption)
    for captions in faces.values():
        if len(captions) > 1:
            faults.append("the keys " + " and ".join(captions) + " look alike")
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


main()
