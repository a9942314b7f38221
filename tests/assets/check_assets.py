#!/usr/bin/python3
"""Checks the generated sounds, music and help pages of a build.

  check_assets.py sounds <data dir> <voice ON|OFF>
  check_assets.py music <TARVO.MID>
  check_assets.py help <help dir>
  check_assets.py determinism <tarvo_soundgen> <tarvo_midigen> <data dir>
"""
import filecmp
import hashlib
import html.parser
import os
import re
import struct
import subprocess
import sys
import tempfile
import wave

# Sound effects the program plays (search results, marks, home bar, quantity
# calculator, cocktail assistant result, print dialog).
EFFECTS = [1, 2, 6, 8, 9, 30, 31]
# Spoken clips: BAC result words (16, 4, 20..29, 5), empty-list remark (7), the BAC
# assistant's pages (15, 17, 19) and the cocktail assistant's pages (10..14, 18).
VOICE = [4, 5, 7, 15, 16, 17, 19] + list(range(20, 30)) + [10, 11, 12, 13, 14, 18]
# Help context numbers the windows and menu items open.
HELP = [2040, 2050, 2060, 2110, 2120, 2140, 2150, 2160, 2170, 2180, 2190, 2210, 2310,
        2320, 2350, 2410, 2420, 2430, 2440, 2450, 2460, 2510, 2600, 2800]

failures = []


def fail(message):
    failures.append(message)


def read_pcm(path):
    """Returns (rate, samples) of a 16-bit mono PCM file; wave refuses anything but PCM."""
    with wave.open(path, 'rb') as w:
        if w.getcomptype() != 'NONE':
            raise ValueError('not PCM')
        if w.getsampwidth() != 2 or w.getnchannels() != 1:
            raise ValueError('expected 16-bit mono, got %d bytes x %d channels'
                             % (w.getsampwidth(), w.getnchannels()))
        frames = w.readframes(w.getnframes())
        return w.getframerate(), struct.unpack('<%dh' % (len(frames) // 2), frames)


def check_wave(path, longest):
    try:
        rate, samples = read_pcm(path)
    except (OSError, EOFError, wave.Error, ValueError, struct.error) as e:
        fail('%s: %s' % (path, e))
        return None
    if not samples:
        fail('%s: no samples' % path)
        return None
    seconds = len(samples) / rate
    peak = max(abs(s) for s in samples)
    clipped = sum(1 for s in samples if abs(s) >= 32767)
    if not 8000 <= rate <= 48000:
        fail('%s: odd sample rate %d' % (path, rate))
    if seconds > longest:
        fail('%s: %.2f s is longer than %.1f s' % (path, seconds, longest))
    if peak < 3000:
        fail('%s: nearly silent (peak %d)' % (path, peak))
    if clipped > 2:
        fail('%s: %d clipped samples' % (path, clipped))
    return hashlib.sha1(struct.pack('<%dh' % len(samples), *samples)).hexdigest()


def check_sounds(data_dir, voice):
    wanted = [(n, 3.0) for n in EFFECTS]
    if voice == 'ON':
        wanted += [(n, 8.0) for n in VOICE]
    seen = {}
    for n, longest in wanted:
        path = os.path.join(data_dir, '%d.WAV' % n)
        if not os.path.isfile(path):
            fail('missing %s' % path)
            continue
        digest = check_wave(path, longest)
        if digest in seen:
            fail('%d.WAV holds the same sound as %d.WAV' % (n, seen[digest]))
        elif digest:
            seen[digest] = n


def variable_length(data, at):
    value = 0
    for _ in range(4):
        byte = data[at]
        at += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, at
    raise ValueError('variable-length number longer than 4 bytes')


def parse_track(data):
    """Yields (tick, status, payload) for every event of one MTrk body."""
    at, tick, status = 0, 0, None
    while at < len(data):
        delta, at = variable_length(data, at)
        tick += delta
        if data[at] & 0x80:
            status = data[at]
            at += 1
        elif status is None or status >= 0xF0:
            raise ValueError('running status without a previous channel status')
        if status == 0xFF:
            kind = data[at]
            length, at = variable_length(data, at + 1)
            yield tick, status, bytes([kind]) + data[at:at + length]
            at += length
        elif status in (0xF0, 0xF7):
            length, at = variable_length(data, at)
            yield tick, status, data[at:at + length]
            at += length
        else:
            size = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            if at + size > len(data):
                raise ValueError('event cut off at the end of the track')
            yield tick, status, data[at:at + size]
            at += size


def check_music(path):
    try:
        data = open(path, 'rb').read()
    except OSError as e:
        fail('%s: %s' % (path, e))
        return
    if data[:4] != b'MThd' or struct.unpack('>I', data[4:8])[0] != 6:
        fail('%s: no MThd header of length 6' % path)
        return
    fmt, ntracks, division = struct.unpack('>HHH', data[8:14])
    if fmt != 1:
        fail('%s: format %d, expected 1' % (path, fmt))
    if division & 0x8000 or division == 0:
        fail('%s: division %d is not in ticks per quarter' % (path, division))
        return
    at, chunks = 14, []
    while at + 8 <= len(data):
        kind = data[at:at + 4]
        length = struct.unpack('>I', data[at + 4:at + 8])[0]
        if kind != b'MTrk':
            fail('%s: unexpected chunk %r' % (path, kind))
            return
        chunks.append(data[at + 8:at + 8 + length])
        if at + 8 + length > len(data):
            fail('%s: track %d runs past the end of the file' % (path, len(chunks)))
            return
        at += 8 + length
    if at != len(data):
        fail('%s: %d stray bytes after the last track' % (path, len(data) - at))
    if len(chunks) != ntracks or ntracks < 3:
        fail('%s: header declares %d tracks, file holds %d' % (path, ntracks, len(chunks)))
        return

    tempos, last_tick, channels = [(0, 500000)], 0, set()
    for number, chunk in enumerate(chunks):
        try:
            events = list(parse_track(chunk))
        except (ValueError, IndexError) as e:
            fail('%s: track %d does not parse: %s' % (path, number, e))
            continue
        if not chunk.endswith(b'\xff\x2f\x00') or not events or events[-1][1:] != (0xFF, b'\x2f'):
            fail('%s: track %d does not end with the end-of-track event' % (path, number))
        if sum(1 for e in events if e[1] == 0xFF and e[2][:1] == b'\x2f') != 1:
            fail('%s: track %d has an end-of-track event before its end' % (path, number))
        sounding = {}
        for tick, status, payload in events:
            if status == 0xFF and payload[:1] == b'\x51':
                tempos.append((tick, int.from_bytes(payload[1:4], 'big')))
            kind, channel = status & 0xF0, status & 0x0F
            if kind == 0x90 and payload[1] > 0:
                channels.add(channel)
                sounding[(channel, payload[0])] = sounding.get((channel, payload[0]), 0) + 1
            elif kind == 0x80 or (kind == 0x90 and payload[1] == 0):
                key = (channel, payload[0])
                if not sounding.get(key):
                    fail('%s: track %d: note-off at tick %d without a note' % (path, number, tick))
                else:
                    sounding[key] -= 1
            last_tick = max(last_tick, tick)
        hanging = [k for k, v in sounding.items() if v]
        if hanging:
            fail('%s: track %d leaves notes sounding: %s' % (path, number, hanging))
    if not {9} <= channels or len(channels) < 3:
        fail('%s: expected melody, accompaniment and percussion, found channels %s'
             % (path, sorted(channels)))
    seconds, previous_tick, tempo = 0.0, 0, 500000
    for tick, value in sorted(tempos) + [(last_tick, None)]:
        seconds += (tick - previous_tick) * tempo / 1e6 / division
        previous_tick = tick
        tempo = value if value else tempo
    if not 90 <= seconds <= 150:
        fail('%s: plays %.1f s, expected about two minutes' % (path, seconds))


class Links(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.links, self.title, self.in_title = [], '', False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag in ('a', 'link') and attrs.get('href'):
            self.links.append(attrs['href'])
        if tag == 'img' and attrs.get('src'):
            self.links.append(attrs['src'])
        self.in_title = tag == 'title'

    def handle_endtag(self, tag):
        self.in_title = False

    def handle_data(self, data):
        if self.in_title:
            self.title += data


def page_links(path):
    parser = Links()
    with open(path, encoding='utf-8') as f:
        parser.feed(f.read())
    return parser


def check_help(help_dir):
    index = os.path.join(help_dir, 'index.html')
    if not os.path.isfile(index):
        fail('missing %s' % index)
        return
    index_links = {link.split('#')[0] for link in page_links(index).links}
    for n in HELP:
        if not os.path.isfile(os.path.join(help_dir, '%d.html' % n)):
            fail('missing help page %d.html' % n)
        if '%d.html' % n not in index_links:
            fail('index.html does not link %d.html' % n)
    for name in sorted(os.listdir(help_dir)):
        if not name.endswith('.html'):
            continue
        page = page_links(os.path.join(help_dir, name))
        if not page.title.strip():
            fail('%s has no title' % name)
        for link in page.links:
            target = link.split('#')[0]
            if not target or re.match(r'^[a-z]+:', target):
                continue
            if not os.path.isfile(os.path.join(help_dir, target)):
                fail('%s links to missing %s' % (name, link))


def check_determinism(soundgen, midigen, data_dir):
    with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
        for folder in (first, second):
            for n in EFFECTS:
                subprocess.run([soundgen, 'effect', str(n), os.path.join(folder, '%d.WAV' % n)],
                               check=True)
            subprocess.run([midigen, os.path.join(folder, 'TARVO.MID')], check=True)
        for name in ['%d.WAV' % n for n in EFFECTS] + ['TARVO.MID']:
            a, b = os.path.join(first, name), os.path.join(second, name)
            if not filecmp.cmp(a, b, shallow=False):
                fail('%s differs between two runs of its generator' % name)
            if not filecmp.cmp(a, os.path.join(data_dir, name), shallow=False):
                fail('%s in the build differs from a fresh run of its generator' % name)
        if subprocess.run([soundgen, 'effect', '3', os.path.join(first, 'x.WAV')],
                          stderr=subprocess.DEVNULL).returncode == 0:
            fail('tarvo_soundgen accepted an effect number the program does not play')


def main(argv):
    commands = {'sounds': (check_sounds, 2), 'music': (check_music, 1),
                'help': (check_help, 1), 'determinism': (check_determinism, 3)}
    if len(argv) < 2 or argv[1] not in commands or len(argv) - 2 != commands[argv[1]][1]:
        print(__doc__, file=sys.stderr)
        return 2
    commands[argv[1]][0](*argv[2:])
    for message in failures:
        print('FAIL:', message)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
