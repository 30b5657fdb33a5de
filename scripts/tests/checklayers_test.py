#!/usr/bin/env python3
"""The include check of scripts/checklayers: the tree as it stands passes, and a wrong include or link
planted in a temporary copy of it fails, named by file, line and include."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(ROOT, 'scripts', 'checklayers')


def copy_sources(target):
    def ignore(folder, names):
        if 'CMakeCache.txt' in names and os.path.abspath(folder) != ROOT:
            return names
        return [n for n in names if n.startswith('.') or
                (os.path.isfile(os.path.join(folder, n)) and not n.endswith(('.h', '.cpp', '.txt')))]
    shutil.copytree(ROOT, target, ignore=ignore, dirs_exist_ok=True)


def run(root):
    result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return result.returncode, result.stderr


class CheckLayersTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        cls.tree = os.path.join(cls.temp.name, 'tree')
        copy_sources(cls.tree)

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def setUp(self):
        self.planted = []

    def tearDown(self):
        self.restore()

    def restore(self):
        for path, text in reversed(self.planted):
            if text is None:
                os.remove(path)
            else:
                with open(path, 'w', encoding='utf-8') as f:
                    f.write(text)
        self.planted = []

    def plant(self, relative, line):
        """Appends the line to a file of the copy (made when missing); the file is put back afterwards.
        Returns the line number it landed on."""
        path = os.path.join(self.tree, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        text = None
        if os.path.exists(path):
            with open(path, encoding='utf-8') as f:
                text = f.read()
        self.planted.append((path, text))
        body = (text or '')
        if body and not body.endswith('\n'):
            body += '\n'
        with open(path, 'w', encoding='utf-8') as f:
            f.write(body + line + '\n')
        return body.count('\n') + 1

    def assertChecks(self, root, problem=None):
        """The check passes, or fails naming the problem."""
        status, errors = run(root)
        if problem is None:
            self.assertEqual(status, 0, errors)
        else:
            self.assertEqual(status, 1, errors)
            self.assertIn(problem, errors)

    def test_the_tree_as_it_stands_passes(self):
        self.assertChecks(ROOT)

    def test_an_include_against_the_table_fails_naming_file_line_and_include(self):
        cases = [
            # the model reaching up into the program
            ('ornvik/model/enttp.cpp', 'ornvik/app/mainwnd.h', 'ornvik_model may not use ornvik_app'),
            # the model taking a window library
            ('ornvik/model/tolsheet.cpp', 'framework/gui/propertysheet.h', 'ornvik_model may not use framework_gui'),
            # the geometry reaching the coordinate-system commands above the model
            ('ornvik/geometry/pcs.h', 'ornvik/coordsys/pcscommands.h', 'ornvik_geometry may not use ornvik_pcscommands'),
            # a path relative to the including file
            ('platform/iges/hwiges.cpp', '../../ornvik/model/enttp.h', 'platform_iges may not use ornvik_model'),
            # a library of a folder that holds several, by its own row
            ('ornvik/ui/sortlistctrl.cpp', 'ornvik/model/enttp.h', 'ornvik_ui_lists may not use ornvik_model'),
            ('ornvik/program/editvalue.cpp', 'ornvik/program/programrun.h',
             'ornvik_program_editvalue may not use ornvik_program_run'),
            ('ornvik/app/webhelpctrl.cpp', 'ornvik/app/mainwnd.h', 'ornvik_webhelp may not use ornvik_app'),
            # a view reaching into measuring or the run, which a forbidding row keeps from it
            ('ornvik/results/rowengine.cpp', 'ornvik/measure/measurepart.h',
             'ornvik_results may never use ornvik_measure_part'),
            ('ornvik/graphics/whiskers.cpp', 'ornvik/program/programrun.h',
             'ornvik_graphicwin may never use ornvik_program_run'),
            ('ornvik/report/featureblocks.cpp', 'ornvik/measure/measurepart.h',
             'ornvik_report may never use ornvik_measure_part'),
            ('ornvik/report/archivedbtools.cpp', 'ornvik/program/programrun.h',
             'ornvik_report may never use ornvik_program_run'),
        ]
        for relative, include, why in cases:
            with self.subTest(relative):
                line = self.plant(relative, f'#include "{include}"')
                self.assertChecks(self.tree, f'{relative}:{line}: includes "{include}": {why}')
                self.restore()

    def test_a_link_against_the_table_fails(self):
        self.plant('ornvik/model/CMakeLists.txt', 'target_link_libraries(ornvik_model PRIVATE framework_gui)')
        self.assertChecks(self.tree, 'ornvik/model/CMakeLists.txt: ornvik_model links framework_gui, which it may not use')

    def test_tests_may_include_anything(self):
        self.plant('ornvik/model/tests/planted_test.cpp', '#include "ornvik/app/mainwnd.h"')
        self.assertChecks(self.tree)

    def test_a_folder_without_a_row_fails(self):
        self.plant('ornvik/newpart/newpart.cpp', '#include "ornvik/model/enttp.h"')
        self.assertChecks(self.tree, 'ornvik/newpart/newpart.cpp: its folder has no row in the table')

    def test_a_listed_exception_passes_and_a_damaged_table_fails(self):
        self.plant('ornvik/model/enttp.cpp', '#include "ornvik/app/mainwnd.h"')
        self.plant('scripts/layers.txt', 'exception ornvik/model/enttp.cpp ornvik/app/mainwnd.h  # planted')
        self.assertChecks(self.tree)
        self.plant('scripts/layers.txt', 'ornvik_newpart ornvik/newpart : ornvik_nosuchlibrary')
        self.assertChecks(self.tree, 'ornvik_newpart uses ornvik_nosuchlibrary, which has no row')

    def test_a_forbidding_row_the_rows_reach_fails_and_a_damaged_one_fails(self):
        # the CAD part reaches measuring through the constructions it builds
        self.plant('scripts/layers.txt', 'forbid ornvik_cad : ornvik_measure')
        self.assertChecks(self.tree, 'ornvik_cad may use ornvik_measure, which a forbidding row keeps from it')
        self.restore()
        self.plant('scripts/layers.txt', 'forbid ornvik_results : ornvik_nosuchlibrary')
        self.assertChecks(self.tree, 'forbid ornvik_results names ornvik_nosuchlibrary, which has no row')
        self.restore()
        self.plant('scripts/layers.txt', 'forbid ornvik_results ornvik_measure')
        self.assertChecks(self.tree, 'a forbidding row is "forbid LIBRARY : LIBRARIES IT MAY NEVER USE"')


if __name__ == '__main__':
    unittest.main()
