#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a translation file is stale against the code or has a text without its
translation: lupdate is run on the code into a copy of each file, and the copy must hold the
same texts as the file, every one of them finished.

usage: check_translations.py LUPDATE SOURCE_DIR TS_FILE... -- LUPDATE_OPTION...
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def text_of(element):
    """The element's text with lupdate's <byte value="xd"/> for control characters."""
    if element is None:
        return ''
    parts = [element.text or '']
    for child in element:
        if child.tag == 'byte':
            parts.append(chr(int(child.get('value').lstrip('x'), 16)))
        parts.append(child.tail or '')
    return ''.join(parts)


def messages(path):
    """{(context, source, comment, plural): translation element}"""
    found = {}
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            key = (name, text_of(message.find('source')), text_of(message.find('comment')),
                   message.get('numerus') == 'yes')
            found[key] = message.find('translation')
    return found


def unfinished(translation, plural):
    if translation is None or translation.get('type') in ('unfinished', 'vanished', 'obsolete'):
        return True
    if plural:
        forms = [text_of(f) for f in translation.iter('numerusform')]
        return not forms or any(not f for f in forms)
    return not text_of(translation)


def main(argv):
    split = argv.index('--')
    lupdate, source_dir, ts_files, options = argv[1], argv[2], argv[3:split], argv[split + 1:]
    problems = []
    for ts in ts_files:
        given = messages(ts)
        with tempfile.TemporaryDirectory() as work:
            copy = os.path.join(work, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            run = subprocess.run(
                [lupdate, *options, '-I', os.path.join(source_dir, 'src'),
                 '-I', os.path.join(source_dir, 'src', 'ui'),
                 os.path.join(source_dir, 'src', 'app'), os.path.join(source_dir, 'src', 'ui'),
                 '-ts', copy], capture_output=True, text=True)
            if run.returncode != 0:
                problems.append(f'{ts}: lupdate failed:\n{run.stdout}{run.stderr}')
                continue
            current = messages(copy)
        name = os.path.relpath(ts, source_dir)
        for key in sorted(current.keys() - given.keys()):
            problems.append(f'{name}: new in the code, not in the file (run the lupdate target): '
                            f'{key[0]}: {key[1]!r}')
        for key in sorted(given.keys() - current.keys()):
            problems.append(f'{name}: no longer in the code (run the lupdate target): '
                            f'{key[0]}: {key[1]!r}')
        for key in sorted(given.keys() & current.keys()):
            if unfinished(given[key], key[3]):
                problems.append(f'{name}: no finished translation: {key[0]}: {key[1]!r}')
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
