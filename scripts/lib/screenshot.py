"""Answers the installer check's questions about a screenshot, a binary pixel map (xwdtopnm):

    python3 screenshot.py pixels <file> <left> <top> <width> <height>
        prints "black white other": how many pixels of the region are each
    python3 screenshot.py keyboard <file> <window left> <window top>
        reads the extended keyboard off the game screen at 100 %: every key's caption must leave
        ink on its face, and no two keys may look alike (a blank "I", or "É" and "Ě" drawn with
        their marks shrunk to the same dot, fail); prints one line per fault, exits with 1 on one
"""
import sys

CAPTIONS = ["A Á B C Č D Ď E Ě É F G H I Í J K L M N Ň".split(),
            "O Ó P Q R Ř S Š T Ť U Ú Ů Ü V W X Y Ý Z Ž".split()]
# In layout pixels of the window: the keyboard panel at 8, 344; the rows 24 and 56 below its top;
# the first key 88 from its left, the keys 16 apart, each 17 x 33.
PANEL_LEFT, PANEL_TOP, ROW_TOPS, FIRST_LEFT, STEP, WIDTH, HEIGHT = 8, 344, (24, 56), 88, 16, 17, 33
FRAME = 3  # the key's bevel and focus frame, left out


class Picture:
    def __init__(self, path):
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
        self.data, self.width = data[pos + 1:], int(fields[1])
        self.size = 2 if int(fields[3]) > 255 else 1  # bytes per sample; the first is the high one

    def row(self, left, top, width):
        """The pixels of one row of a region, each as (red, green, blue)."""
        step = 3 * self.size
        start = (top * self.width + left) * step
        return [tuple(self.data[start + step * x:start + step * (x + 1):self.size]) for x in range(width)]


def pixels(picture, left, top, width, height):
    black = white = other = 0
    for y in range(top, top + height):
        for r, g, b in picture.row(left, y, width):
            if r < 16 and g < 16 and b < 16:
                black += 1
            elif r > 239 and g > 239 and b > 239:
                white += 1
            else:
                other += 1
    print(black, white, other)


def keyboard(picture, left, top):
    faces, faults = {}, []
    for row, captions in enumerate(CAPTIONS):
        for i, caption in enumerate(captions):
            key_left = left + PANEL_LEFT + FIRST_LEFT + STEP * i + FRAME
            key_top = top + PANEL_TOP + ROW_TOPS[row] + FRAME
            face = tuple(tuple(picture.row(key_left, y, WIDTH - 2 * FRAME))
                         for y in range(key_top, key_top + HEIGHT - 2 * FRAME))
            flat = [p for r in face for p in r]
            background = max(set(flat), key=flat.count)
            ink = sum(p != background for p in flat)
            if ink < 4:
                faults.append(f"the key {caption} is blank ({ink} pixels of ink)")
            faces.setdefault(face, []).append(caption)
    for captions in faces.values():
        if len(captions) > 1:
            faults.append("the keys " + " and ".join(captions) + " look alike")
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


def main():
    question, path, *numbers = sys.argv[1:]
    {'pixels': pixels, 'keyboard': keyboard}[question](Picture(path), *map(int, numbers))


main()
