#!/usr/bin/env python3
"""Lists the functions declared with more than six parameters.

Reads the C++ sources as clang-format leaves them: comments, strings,
character literals and preprocessor lines are blanked first; then every
parenthesised list that follows a name at namespace or class scope (a
declaration, a definition's head, a function type such as the one a
std::function member names) is split at its top-level commas, angle brackets
of templates (a '<' straight after a name) included. Bodies, initialisers and
lambdas are skipped; so are names in capitals (macros such as TEST_P).

Usage: long_parameter_lists.py [--limit N] [--exceptions FILE] [--root DIR] PATH...
A PATH that is a folder stands for its .cpp and .h files, at any depth.
Prints "path:line: name takes N parameters" for each one not excepted, and
exits 1 when there is any, or when an exception names a function that no
longer has a long list (the line is stale). An exception line is
"path name  # reason".
"""

import argparse
import os
import re
import sys

SCOPE = re.compile(r"\b(namespace|struct|class|union)\b[^()=]*$|\bextern\s*\"\"\s*$")
ENUM = re.compile(r"\benum\b")
NAME_BEFORE = re.compile(r"(~?[A-Za-z_]\w*|operator\s*\S+?)\s*$")


def blank(text):
    """Comments, literals and preprocessor lines as spaces, newlines kept."""
    out = []
    i, n = 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start and c == "#" :
            j = i
            while j < n and (text[j] != "\n" or text[j - 1] == "\\"):
                j += 1
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
            continue
        if c == "/" and text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
            continue
        if c == "/" and text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
            continue
        if c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(]*)\(', text[i:])
            if m:
                end = text.find(")" + m.group(1) + '"', i)
                end = n if end < 0 else end + len(m.group(1)) + 2
                out.append('""' + re.sub(r"[^\n]", " ", text[i + 2:end]))
                i = end
                continue
        if c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # digit separator 1'000
                out.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
            continue
        out.append(c)
        at_line_start = c == "\n" or (at_line_start and c in " \t")
        i += 1
    return "".join(out)


def parameter_count(text, open_index):
    """The parameters of the list opened at open_index, and its end."""
    depth, angle, commas, content = 0, 0, 0, False
    i = open_index
    while i < len(text):
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                return (commas + 1 if content else 0), i
        elif depth == 1:
            if c == "<" and i > 0 and (text[i - 1].isalnum() or text[i - 1] == "_"):
                angle += 1
            elif c == ">" and angle > 0:
                angle -= 1
            elif c == "," and angle == 0:
                commas += 1
            elif not c.isspace():
                content = True
        if depth == 1 and not c.isspace() and c != "(":
            content = True
        i += 1
    return 0, len(text)


def declaring(head):
    """Whether a brace after this statement head opens a namespace or a class."""
    return bool(SCOPE.search(head.strip())) and not ENUM.search(head)


def long_lists(path, text, limit):
    """(line, name, count) of each parameter list above the limit."""
    found = []
    scopes = [True]  # True: namespace or class scope, where declarations are
    statement_start = 0
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "{":
            scopes.append(scopes[-1] and declaring(text[statement_start:i]))
            statement_start = i + 1
        elif c == "}":
            if len(scopes) > 1:
                scopes.pop()
            statement_start = i + 1
        elif c == ";" or (c == ":" and scopes[-1] and re.search(r"\b(public|private|protected)\s*$", text[statement_start:i])):
            statement_start = i + 1
        elif c == "(" and scopes[-1]:
            m = NAME_BEFORE.search(text[statement_start:i])
            count, end = parameter_count(text, i)
            if m and not m.group(1).isupper() and count > limit:
                found.append((text.count("\n", 0, i) + 1, m.group(1).strip(), count))
            # A list's own contents (default arguments, function types inside) are not declarations.
            i = end
        i += 1
    return found


def sources(paths):
    """The files named, and the C++ files under the folders named, sorted."""
    for path in paths:
        if not os.path.isdir(path):
            yield path
            continue
        found = []
        for folder, _, names in os.walk(path):
            found += [os.path.join(folder, n) for n in names if n.endswith((".cpp", ".h"))]
        yield from sorted(found)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--limit", type=int, default=6)
    parser.add_argument("--exceptions")
    parser.add_argument("--root", default="")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    excepted = {}
    if args.exceptions:
        with open(args.exceptions, encoding="utf-8") as f:
            for line in f:
                line = line.split("#", 1)[0].strip()
                if line:
                    path, name = line.split()[:2]
                    excepted[(path, name)] = False
    status = 0
    for path in sources(args.files):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = blank(f.read())
        shown = path[len(args.root):].lstrip("/") if args.root and path.startswith(args.root) else path
        for line, name, count in long_lists(path, text, args.limit):
            if (shown, name) in excepted:
                excepted[(shown, name)] = True
                continue
            print(f"{shown}:{line}: {name} takes {count} parameters (at most {args.limit})")
            status = 1
    for (path, name), used in excepted.items():
        if not used:
            print(f"{args.exceptions}: stale exception: {path} {name} no longer takes more than {args.limit}")
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
