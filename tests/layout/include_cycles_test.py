#!/usr/bin/env python3
"""tools/include_cycles on small trees written for each case: every kind of
cycle fails with the includes or links that close it, a tree without one
passes with its edges, and what is no source of the project is not read."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "include_cycles")

# Each case: the files of the tree, the exit status, and lines the output must hold.
CASES = {
    "two folders including each other": (
        {"a/x.h": '#include "b/y.h"\n', "b/y.cpp": '#include "b/y.h"\n#include "a/x.h"\n', "b/y.h": ""},
        1,
        ["include cycle: a b", "  a -> b: a/x.h includes b/y.h", "  b -> a: b/y.cpp includes a/x.h"],
    ),
    "three folders in a ring, one set": (
        {"a/a.h": '#include "b/b.h"\n', "b/b.h": '#include "c/c.h"\n', "c/c.h": '  # include "a/a.h"\n',
         "d/d.h": '#include "a/a.h"\n'},
        1,
        ["include cycle: a b c"],
    ),
    "a test folder and a production folder": (
        {"tests/support/s.h": '#include "drawing/d.h"\n', "drawing/d.h": '#include "tests/support/s.h"\n'},
        1,
        ["include cycle: drawing tests/support"],
    ),
    "libraries linking each other through an alias": (
        {"a/a.h": "", "b/b.h": '#include "a/a.h"\n',
         "a/CMakeLists.txt": "add_library(zelvanor_a STATIC a.cpp)\nadd_library(zelvanor::a ALIAS zelvanor_a)\n"
                             "target_link_libraries(zelvanor_a PUBLIC zelvanor::b)\n",
         "b/CMakeLists.txt": "add_library(zelvanor_b STATIC b.cpp)\nadd_library(zelvanor::b ALIAS zelvanor_b)\n"
                             "target_link_libraries(zelvanor_b PRIVATE Qt6::Core zelvanor::a)\n"},
        1,
        ["library cycle: zelvanor_a zelvanor_b", "  zelvanor_a -> zelvanor_b: a/CMakeLists.txt links zelvanor::b"],
    ),
    "two libraries of one folder, one linking, the other including": (
        {"cli/run.cpp": '#include "cli/support.h"\n', "cli/support.h": "", "cli/run.h": "",
         "cli/support.cpp": '#include "cli/run.h"\n',
         "cli/CMakeLists.txt": "add_library(zelvanor_cli_support STATIC support.cpp)\n"
                               "add_library(zelvanor_cli_run STATIC run.cpp)\n"
                               "target_link_libraries(zelvanor_cli_run PUBLIC zelvanor_cli_support)\n",
         "engine/e.h": "", "cli/main.cpp": '#include "engine/e.h"\n'},
        1,
        ["library cycle: zelvanor_cli_run zelvanor_cli_support",
         "  zelvanor_cli_support -> zelvanor_cli_run: cli/support.cpp includes cli/run.h"],
    ),
    "a tree without a cycle": (
        {"app/main.cpp": '#include "Unit1/form.h"\n#include "engine/e.h"\n#include <Unit1/not_ours.h>\n',
         "Unit1/form.h": '#include "engine/e.h"\n#include "qt/qstring.h"\n', "engine/e.h": "",
         "app/CMakeLists.txt": "add_library(zelvanor_app STATIC main.cpp)\n"
                               "# target_link_libraries(zelvanor_unit1 zelvanor_app) is what must not be\n"
                               "target_link_libraries(zelvanor_app PUBLIC zelvanor_unit1)\n",
         "Unit1/CMakeLists.txt": "add_library(zelvanor_unit1 STATIC form.h)\n"},
        0,
        ["include Unit1 -> engine", "include app -> Unit1", "include app -> engine",
         "library zelvanor_app -> zelvanor_unit1"],
    ),
    "a build tree and a hidden folder are not read": (
        {"a/a.h": '#include "b/b.h"\n', "b/b.h": "",
         "build/CMakeCache.txt": "", "build/b/b.h": '#include "a/a.h"\n',
         ".git/b/b.h": '#include "a/a.h"\n'},
        0,
        ["include a -> b"],
    ),
}


def run_on(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                file.write(text)
        done = subprocess.run([sys.executable, TOOL, root], capture_output=True, text=True, check=False)
    return done.returncode, done.stdout.splitlines(), done.stderr


class IncludeCyclesTest(unittest.TestCase):
    def test_cases(self):
        for name, (files, status, expected) in CASES.items():
            with self.subTest(name):
                returncode, lines, errors = run_on(files)
                self.assertEqual(returncode, status, "\n".join(lines) + errors)
                for line in expected:
                    self.assertIn(line, lines)
                if status == 0:
                    self.assertFalse([line for line in lines if "cycle" in line])
                    self.assertEqual(len(lines), len(expected), lines)

    def test_a_tree_without_includes_between_folders_is_refused(self):
        returncode, lines, errors = run_on({"a/a.h": "", "a/a.cpp": '#include "a/a.h"\n'})
        self.assertEqual(returncode, 2)
        self.assertEqual(lines, [])
        self.assertIn("no include between folders", errors)


if __name__ == "__main__":
    unittest.main()
