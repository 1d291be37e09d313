#!/usr/bin/env python3
"""Fails on the coroutine forms that g++ 12 silently miscompiles.

It mishandles co_await inside a condition, and frees twice a lambda or aggregate temporary inside
the awaited expression. So co_await is a statement of its own, on a plain wait or a named local.
Coroutine lambdas are refused too: their captures die before the routine does.
"""

import re

from sources import line_at, read_sources, report

PLAIN_WAITS = ("NextFrame", "Seconds", "RealSeconds", "EndOfFrame", "NextFixedStep")

COMMENT_OR_LITERAL = re.compile(
    r"""//[^\n]* | /\*.*?\*/ | R"(\w*)\(.*?\)\1" | "(?:\\.|[^"\\\n])*" | '(?:\\.|[^'\\\n])'""",
    re.DOTALL | re.VERBOSE,
)
STATEMENT_START = re.compile(r"(?:[;{})]|\belse|\bdo|\b(?:case\b[^;?]*|default):)\s*$")
NAMED_LOCAL = re.compile(r"\w+|std::move\(\w+\)")
PLAIN_WAIT = re.compile(rf"(?:engine::)?(?:{'|'.join(PLAIN_WAITS)})(?:\{{\}}|\(([^{{}}]*)\))")
COROUTINE_LAMBDA = re.compile(r"->\s*(?:engine::)?Routine\s*\{")


def code_only(text):
    """Blanks comments and literals, keeping every offset and line."""
    return COMMENT_OR_LITERAL.sub(lambda match: re.sub(r"[^\n]", " ", match[0]), text)


def is_inside_parentheses(code, offset):
    """Whether the innermost bracket still open at `offset` is a round one."""
    depth = 0
    for character in reversed(code[:offset]):
        depth += (character in ")}") - (character in "({")
        if depth < 0:
            return character == "("
    return False


def judge(code, start, end):
    """What is wrong with the co_await at code[start:end], if anything."""
    before = code[max(0, start - 400) : start]
    if not STATEMENT_START.search(before) or is_inside_parentheses(code, start):
        return "co_await must be a statement of its own"
    operand = re.sub(r"\s+", "", code[end : code.find(";", end)])
    if not NAMED_LOCAL.fullmatch(operand) and not PLAIN_WAIT.fullmatch(operand):
        return "name this in a local first: only a plain wait may be awaited in place"
    return None


def find_faults(sources):
    for path, text in sources.items():
        code = code_only(text)
        for match in re.finditer(r"(?<!operator )\bco_await\b", code):
            if message := judge(code, *match.span()):
                yield path, line_at(code, match.start()), message
        for match in COROUTINE_LAMBDA.finditer(code):
            yield path, line_at(code, match.start()), "a routine must not be a lambda"


if __name__ == "__main__":
    report(find_faults(read_sources("src", "tools", "tests", "bench")))
