#!/usr/bin/env python3
# After lupdate: a text that moved to another context keeps the translation
# it had (HEAD's, in any context), where HEAD had one translation for it.
import re, subprocess, glob, sys
msg_re = re.compile(r'<message( numerus="yes")?>(.*?)</message>', re.S)
src_re = re.compile(r'<source>(.*?)</source>', re.S)
tr_re = re.compile(r'<translation( type="unfinished")?>(.*?)</translation>', re.S)
total = 0
for f in sorted(glob.glob('translations/zembrit_editor_*.ts')):
    old = subprocess.check_output(['git', 'show', 'HEAD:' + f]).decode()
    known = {}
    for m in msg_re.finditer(old):
        body = m.group(2)
        s = src_re.search(body).group(1)
        t = tr_re.search(body)
        if t and not t.group(1) and t.group(2).strip():
            known.setdefault((bool(m.group(1)), s), set()).add(t.group(2))
    new = open(f, encoding='utf-8').read()
    count = 0
    def fix(m):
        global count
        body = m.group(2)
        s = src_re.search(body).group(1)
        t = tr_re.search(body)
        if not t or not t.group(1):
            return m.group(0)
        found = known.get((bool(m.group(1)), s))
        if not found or len(found) != 1:
            return m.group(0)
        count += 1
        body = body[:t.start()] + '<translation>' + next(iter(found)) + '</translation>' + body[t.end():]
        return '<message%s>%s</message>' % (m.group(1) or '', body)
    new = msg_re.sub(fix, new)
    open(f, 'w', encoding='utf-8').write(new)
    left = new.count('type="unfinished"')
    print(f, 'carried', count, 'unfinished left', left)
