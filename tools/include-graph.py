#!/usr/bin/env python3
"""The include graph of the program's sources (tests, benchmarks and fuzzers left out).

Prints every loop of units that include each other (a unit is a header with its sources:
frmPad.h, frmPad.cpp and frmPadSaving.cpp are one), largest first, and every pair of folders
that include each other. Usage: tools/include-graph.py [TREE]"""
import os, re, sys, collections
root = sys.argv[1] if len(sys.argv) > 1 else '.'
skip = {'tests', 'bench', 'fuzz', 'build', 'build-sanitize', 'build-fuzz', '.git', 'tools', 'resources', 'cmake'}
units = {}
edges = collections.defaultdict(set)
files = []
for dirpath, dirs, names in os.walk(root):
    rel = os.path.relpath(dirpath, root)
    if rel.split(os.sep)[0] in skip: dirs[:] = []; continue
    for n in names:
        if n.endswith(('.cpp', '.h')):
            files.append(os.path.normpath(os.path.join(rel, n)))
def unit(path):
    base = re.sub(r'(Saving)?\.(cpp|h)$', '', path)
    return base
existing = set(files)
for f in files:
    u = unit(f)
    for line in open(os.path.join(root, f), errors='replace'):
        m = re.match(r'\s*#include\s+"([^"]+)"', line)
        if not m: continue
        inc = m.group(1)
        cand = [inc, os.path.normpath(os.path.join(os.path.dirname(f), inc))]
        for c in cand:
            if c in existing:
                if unit(c) != u: edges[u].add(unit(c))
                break
nodes = set(unit(f) for f in files)
# Tarjan
index = {}; low = {}; stack = []; on = set(); sccs = []; counter = [0]
sys.setrecursionlimit(10000)
def strong(v):
    index[v] = low[v] = counter[0]; counter[0] += 1; stack.append(v); on.add(v)
    for w in edges[v]:
        if w not in index: strong(w); low[v] = min(low[v], low[w])
        elif w in on: low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        comp = []
        while True:
            w = stack.pop(); on.discard(w); comp.append(w)
            if w == v: break
        sccs.append(comp)
for v in sorted(nodes):
    if v not in index: strong(v)
big = sorted([c for c in sccs if len(c) > 1], key=len, reverse=True)
for c in big:
    print(len(c), 'units:', ' '.join(sorted(c)))
if not big: print('no unit cycles')
folder = lambda u: u.split('/')[0] if '/' in u else '.'
fedges = collections.defaultdict(set)
for u, ws in edges.items():
    for w in ws:
        if folder(u) != folder(w): fedges[folder(u)].add(folder(w))
keys = list(fedges)
cycles = [(a, b) for a in keys for b in list(fedges[a]) if a < b and a in fedges.get(b, ())]
print('folder pairs importing each other:', cycles or 'none')
print('folder edges:', {k: sorted(v) for k, v in sorted(fedges.items())})
