"""Writing a tool's output file, or checking that the committed one is what the tool makes."""

import os


def write_or_check(path, text, check):
    """With `check`, True when the file at `path` holds exactly `text`; otherwise writes it (and
    its folder) and returns True."""
    if check:
        try:
            with open(path, encoding="utf-8") as f:
                return f.read() == text
        except FileNotFoundError:
            return False
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return True
