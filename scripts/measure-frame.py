#!/usr/bin/env python3
"""How bright and colourful a frame reads: figures of 8-bit RGB or RGBA PNGs.

  scripts/measure-frame.py frame.png [more.png ...]

Per picture, one line:
  mean     mean brightness, (R + G + B) / 3 over every pixel, 0-255
  lower    the same over the lower half (the ground and the runner)
  luma     mean Rec. 601 luma (0.299 R + 0.587 G + 0.114 B), for comparison
  colour   colourfulness after Hasler and Suesstrunk (2003):
           sqrt(sd(rg)^2 + sd(yb)^2) + 0.3 sqrt(mean(rg)^2 + mean(yb)^2),
           rg = R - G, yb = (R + G) / 2 - B; above 59 reads "quite colourful"
  white    share of clipped-white pixels (every channel at 250 or above), in %

Only the standard library: the PNG is inflated with zlib and unfiltered here.
"""

import math
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width, height, channels = 8, [], 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos : pos + 8])
        body = data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or ctype not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA, not interlaced")
            channels = 3 if ctype == 2 else 4
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        ftype = raw[start]
        line = bytearray(raw[start + 1 : start + 1 + stride])
        if ftype == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif ftype == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, prev))
        elif ftype == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif ftype == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = prev[i]
                c = prev[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        elif ftype != 0:
            raise ValueError(f"{path}: bad filter {ftype} in row {y}")
        rows.append(line)
        prev = line
    return width, height, channels, rows


def measure(path):
    width, height, channels, rows = read_png(path)
    n = width * height
    total = lower = luma = 0.0
    white = 0
    s_rg = s_yb = q_rg = q_yb = 0.0
    for y, line in enumerate(rows):
        r, g, b = line[0::channels], line[1::channels], line[2::channels]
        row_sum = sum(r) + sum(g) + sum(b)
        total += row_sum
        if y >= height // 2:
            lower += row_sum
        luma += 0.299 * sum(r) + 0.587 * sum(g) + 0.114 * sum(b)
        for rr, gg, bb in zip(r, g, b):
            rg = rr - gg
            yb = 0.5 * (rr + gg) - bb
            s_rg += rg
            s_yb += yb
            q_rg += rg * rg
            q_yb += yb * yb
            if rr >= 250 and gg >= 250 and bb >= 250:
                white += 1
    m_rg, m_yb = s_rg / n, s_yb / n
    sd_rg = math.sqrt(max(q_rg / n - m_rg * m_rg, 0))
    sd_yb = math.sqrt(max(q_yb / n - m_yb * m_yb, 0))
    colour = math.hypot(sd_rg, sd_yb) + 0.3 * math.hypot(m_rg, m_yb)
    lower_n = width * (height - height // 2)
    return {
        "mean": total / (3 * n),
        "lower": lower / (3 * lower_n),
        "luma": luma / n,
        "colour": colour,
        "white": 100.0 * white / n,
    }


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    status = 0
    for path in argv[1:]:
        try:
            m = measure(path)
        except (OSError, ValueError, zlib.error) as e:
            print(f"{path}: {e}", file=sys.stderr)
            status = 1
            continue
        print(
            f"{path}: mean={m['mean']:.1f} lower={m['lower']:.1f} luma={m['luma']:.1f} "
            f"colour={m['colour']:.1f} white={m['white']:.2f}%"
        )
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
