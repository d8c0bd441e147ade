#!/usr/bin/env python3
"""Fails on statement shapes that GCC 12.2 miscompiles around `co_await`.

GCC 12.2 destroys some temporaries of a full-expression that contains `co_await` one
time too many (a double free once they own heap memory). Standalone probes showed the
affected temporaries exactly:
  - objects made by aggregate initialisation: `f({ .id = x })`, `f(Report{ x, 1 })`,
    nested ones and aggregates with a base, also when bound to a `const&` parameter;
  - lambda closures that capture an object by value (`[x]`, `[x = y]`, `[=]`, `[*this]`),
    whether passed on as a template argument, as `std::function` or called in place;
  - class prvalues of the conditional operator: `f(c ? QString() : name)`.
They break anywhere in the statement, not only as the awaited call's arguments.
Temporaries made by a constructor (`QString()`, `std::optional<T>(x)`), function results,
named locals, by-reference and `this` captures, and `co_return { ... }` were sound.

The check works on tokens, so it cannot see types: inside a statement with `co_await`
it refuses every braced initialisation, every by-value lambda capture and every `?:`,
and the fix is always the same: name the value in a local before the statement.
Lambda bodies inside such a statement are statements of their own and are checked as such.

Usage: check-coawait-temporaries.py DIR_OR_FILE...   (exit 1 when a shape is found)
"""
import os
import re
import sys

TOKEN = re.compile(
    r"""
    (?P<ws>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<string>(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"
              |(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*"
              |(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*')
  | (?P<pp>^[ \t]*\#(?:\\\n|[^\n])*)
  | (?P<ident>[A-Za-z_]\w*)
  | (?P<number>\.?\d(?:[\w.']|[eEpP][+-])*)
  | (?P<op>->\*?|::|<<=?|>>=?|<=>|[-+*/%&|^!=<>]=|&&|\|\||\+\+|--|\.\.\.|.)
    """,
    re.VERBOSE | re.DOTALL | re.MULTILINE,
)

OPENERS = {"(": ")", "[": "]", "{": "}"}
CLOSERS = {v: k for k, v in OPENERS.items()}
CONDITION_KEYWORDS = {"if", "while", "switch", "for"}
LAMBDA_BODY_PREFIX = {"mutable", "constexpr", "consteval", "noexcept", "static"}


def tokenize(text):
    tokens = []  # (kind, value, line)
    line = 1
    for m in TOKEN.finditer(text):
        kind = next(name for name in ("ws", "comment", "string", "pp", "ident", "number", "op")
                    if m.group(name) is not None)
        value = m.group(0)
        if kind not in ("ws", "comment", "pp"):
            tokens.append((kind, value if kind != "string" else '""', line))
        line += value.count("\n")
    return tokens


def matching(tokens, i, step=1):
    """Index of the bracket that closes tokens[i] (an opener), or with step -1 that
    opens it (a closer)."""
    opening, closing = (OPENERS, CLOSERS) if step == 1 else (CLOSERS, OPENERS)
    depth = 0
    j = i
    while 0 <= j < len(tokens):
        v = tokens[j][1]
        if v in opening:
            depth += 1
        elif v in closing:
            depth -= 1
            if depth == 0:
                return j
        j += step
    return len(tokens) - 1 if step == 1 else 0


def is_lambda_introducer(tokens, i):
    prev = tokens[i - 1] if i > 0 else ("op", ";", 0)
    if prev[0] in ("ident", "number", "string") and prev[1] not in ("return", "co_await", "co_return", "co_yield"):
        return False  # subscript, or a structured binding after `auto`
    if prev[1] in (")", "]", "&", "&&", "["):
        return False  # subscript of a call or of an element, binding after `auto&`, attribute
    return True


def block_opens_at(tokens, i):
    """True when the `{` at i opens a block rather than a braced initialiser."""
    prev = tokens[i - 1][1] if i > 0 else ";"
    return prev in (")", ";", "{", "}", "else", "do", "try", ":", "const", "override", "final", "noexcept")


def statement_bounds(tokens, at):
    """First and last token index of the full-expression that holds tokens[at]."""
    start = at
    j = at - 1
    while j >= 0:
        v = tokens[j][1]
        if v in (")", "]", "}"):
            opener = matching(tokens, j, -1)
            if v == "}" and block_opens_at(tokens, opener):
                break
            j = opener - 1
            continue
        if v in (";",):
            break
        if v == "{" and block_opens_at(tokens, j):
            break
        if v == "(" and j > 0 and tokens[j - 1][1] in CONDITION_KEYWORDS:
            break
        if v == ":" and j > 0 and tokens[j - 1][1] in ("public", "private", "protected", "default"):
            break
        start = j
        j -= 1
    end = at
    j = at + 1
    while j < len(tokens):
        v = tokens[j][1]
        if v in OPENERS:
            j = matching(tokens, j) + 1
            end = j - 1
            continue
        if v in (";", ")", "]", "}"):
            break
        end = j
        j += 1
    return start, end


def lambda_extent(tokens, i):
    """For a lambda introducer at i: (end of capture list, index of body `{`, end of body)."""
    close = matching(tokens, i)
    j = close + 1
    if j < len(tokens) and tokens[j][1] == "<":
        depth = 0
        while j < len(tokens):
            depth += {"<": 1, ">": -1, ">>": -2}.get(tokens[j][1], 0)
            j += 1
            if depth <= 0:
                break
    if j < len(tokens) and tokens[j][1] == "(":
        j = matching(tokens, j) + 1
    while j < len(tokens) and tokens[j][1] != "{":
        if tokens[j][1] in OPENERS:
            j = matching(tokens, j)
        j += 1
    return close, j, matching(tokens, j)


def by_value_captures(tokens, first, last):
    captures, current, depth = [], [], 0
    for k in range(first, last):
        v = tokens[k][1]
        if v in OPENERS:
            depth += 1
        elif v in CLOSERS:
            depth -= 1
        if v == "," and depth == 0:
            captures.append(current)
            current = []
        else:
            current.append(v)
    captures.append(current)
    found = []
    for c in captures:
        if not c or c[0] in ("&", "&&") or c == ["this"]:
            continue
        found.append("".join(c[:3]) if len(c) <= 3 else "".join(c[:3]) + "...")
    return found


def check_statement(tokens, start, end):
    problems = []
    k = start
    while k <= end:
        kind, v, line = tokens[k]
        if v == "[" and is_lambda_introducer(tokens, k):
            close, body, body_end = lambda_extent(tokens, k)
            for capture in by_value_captures(tokens, k + 1, close):
                problems.append((line, f"lambda capturing `{capture}` by value"))
            k = body_end + 1
            continue
        if v == "{" and not block_opens_at(tokens, k):
            problems.append((line, "braced initialisation"))
        elif v == "?":
            problems.append((line, "conditional operator `?:`"))
        k += 1
    return problems


def check_file(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        tokens = tokenize(f.read())
    seen, problems = set(), []
    for i, (kind, v, line) in enumerate(tokens):
        if v != "co_await":
            continue
        bounds = statement_bounds(tokens, i)
        if bounds in seen:
            continue
        seen.add(bounds)
        for problem_line, what in check_statement(tokens, *bounds):
            problems.append(f"{path}:{problem_line}: {what} in a statement with co_await "
                            f"(line {tokens[bounds[0]][2]}); name the value in a local first")
    return problems


def sources(paths):
    for p in paths:
        if os.path.isfile(p):
            yield p
            continue
        for root, _dirs, files in os.walk(p):
            for name in sorted(files):
                if name.endswith((".cpp", ".h", ".hpp", ".cc")):
                    yield os.path.join(root, name)


def main(argv):
    problems = [p for path in sources(argv[1:]) for p in check_file(path)]
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} shape(s) that GCC 12 miscompiles around co_await", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
