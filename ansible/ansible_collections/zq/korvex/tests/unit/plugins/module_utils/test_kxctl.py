# -*- coding: utf-8 -*-
# Copyright: (c) 2026, zq
# GNU General Public License v3.0+ (see https://www.gnu.org/licenses/gpl-3.0.txt)
"""The kxctl runner without kxctl: what goes on the command line and into the environment, how exit
codes and --json errors become results, and the file and version rules of the modules."""

from __future__ import absolute_import, division, print_function

__metaclass__ = type

import json
import os
import shutil
import tempfile
import unittest

from ansible_collections.zq.korvex.plugins.module_utils import kxctl


class FakeModule(object):
    """Answers run_command from a queue of (rc, stdout) and records every call."""

    def __init__(self, answers, **params):
        self.params = dict(project='Plant', data_dir='/data', password=None, device_password=None,
                           user='admin', accept_new_host_key=False, timeout=5, kxctl_path='/bin/kxctl')
        self.params.update(params)
        self.answers = list(answers)
        self.calls = []

    def run_command(self, argv, environ_update=None):
        self.calls.append((argv, environ_update))
        rc, out = self.answers.pop(0)
        return rc, out if isinstance(out, str) else json.dumps(out), ''


def error(code, message, rc):
    return {'error': {'code': code, 'exit': rc, 'message': message}}


class Runner(unittest.TestCase):
    def test_secrets_go_through_the_environment_never_the_command_line(self):
        module = FakeModule([(0, {'lines': []})], password='pw-of-admin', device_password='pw-of-device')
        kxctl.Kxctl(module).call('show')
        argv, env = module.calls[0]
        self.assertNotIn('pw-of-admin', ' '.join(argv))
        self.assertNotIn('pw-of-device', ' '.join(argv))
        self.assertEqual(env['KXCTL_PASSWORD'], 'pw-of-admin')
        self.assertEqual(env['KXCTL_DEVICE_PASSWORD'], 'pw-of-device')
        self.assertEqual(env['KXCTL_LANG'], 'EN')
        # No password given: none set, so kxctl's own sources stay in charge.
        module = FakeModule([(0, {})])
        kxctl.Kxctl(module).call('show')
        self.assertNotIn('KXCTL_PASSWORD', module.calls[0][1])

    def test_user_only_where_it_names_the_user_of_the_project(self):
        # connection --user would change the project's login user, list takes it only with --unlock.
        cases = [
            ('diff', True, True),
            ('backup', True, True),
            ('connection', True, False),
            ('list', False, False),
        ]
        for command, with_project, takes_user in cases:
            argv = kxctl.Kxctl(FakeModule([], user='operator')).argv(command, with_project=with_project)
            self.assertEqual('--user' in argv, takes_user, command)
            self.assertEqual(argv[:2], ['/bin/kxctl', command])
            self.assertEqual('Plant' in argv, with_project, command)
            self.assertIn('--json', argv)
            self.assertEqual(argv[argv.index('--data-dir') + 1], '/data')

    def test_exit_codes_and_json_errors(self):
        module = FakeModule([
            (1, {'equal': False, 'areas': [{'area': 'Device', 'differs': True, 'diff': '-a\n+b'},
                                           {'area': 'Users', 'differs': False}]}),
            (0, {'equal': True, 'areas': [{'area': 'Device', 'differs': False}]}),
            (3, error('password', 'Wrong password for the user admin of the project Plant.', 3)),
            (4, error('locked', 'The project Plant is being written by kxmanager.', 4)),
            (0, 'not json'),
            (1, {'result': 'uploaded'}),
        ])
        kx = kxctl.Kxctl(module)
        self.assertEqual(kx.diff(), (False, ['Device'], '# Device\n-a\n+b\n'))
        self.assertEqual(kx.diff(), (True, [], ''))
        for code in ('password', 'locked'):
            with self.assertRaises(kxctl.KxctlFailure) as raised:
                kx.call('diff', ok_codes=(0, 1))
            self.assertEqual(raised.exception.code, code)
            self.assertIn('Plant', raised.exception.message)
        with self.assertRaises(kxctl.KxctlFailure):
            kx.call('show')
        # Exit 1 is "different" for diff alone; elsewhere it is no success.
        with self.assertRaises(kxctl.KxctlFailure):
            kx.call('upload')

    def test_history_of_a_kxctl_without_it_is_none(self):
        unknown = error('usage', 'Unknown command: history', 2)
        snapshots = [{'time': '2026-12-13T22:00:00'}]
        module = FakeModule([(2, unknown), (3, error('connect', 'no device', 3)), (0, snapshots),
                             (2, error('usage', 'Unknown option: --user', 2)), (0, snapshots),
                             (2, error('usage', 'Unknown option: --timeout', 2))])
        kx = kxctl.Kxctl(module)
        self.assertIsNone(kx.history())
        with self.assertRaises(kxctl.KxctlFailure):
            kx.history()
        self.assertEqual(kx.history(), snapshots)
        # A history without --user is asked again without it; any other usage error is a failure.
        self.assertEqual(kx.history(), snapshots)
        self.assertIn('--user', module.calls[3][0])
        self.assertNotIn('--user', module.calls[4][0])
        with self.assertRaises(kxctl.KxctlFailure):
            kx.history()
        self.assertEqual(len(module.calls), 6)


class Rules(unittest.TestCase):
    def test_image_versions(self):
        cases = [
            ('/srv/1-5-0-fwkx.swu', '1.5.0'),
            ('01-06-00-fwkx.swu', '1.6.0'),
            ('1-5-0-FWKX.SWU', '1.5.0'),
            ('fw.swu', None),
            ('1-5-fwkx.swu', None),
            ('1-5-0-fwkx.swu.bak', None),
        ]
        for name, version in cases:
            self.assertEqual(kxctl.image_version(name), version, name)
        self.assertEqual(kxctl.version_key('1.6.0'), kxctl.version_key('01.06.00'))
        self.assertNotEqual(kxctl.version_key('1.4.2'), kxctl.version_key('1.4.20'))
        self.assertIsNone(kxctl.version_key(''))

    def test_last_snapshot(self):
        older, newer = {'time': '2026-12-13T09:00:00', 'id': 1}, {'time': '2026-12-13T10:00:00', 'id': 2}
        cases = [
            ({'project': 'Plant', 'snapshots': [newer, older]}, newer),
            ({'project': 'Plant', 'snapshots': []}, None),
            ({}, None),
            (None, None),
        ]
        for history, expected in cases:
            self.assertEqual(kxctl.last_snapshot(history), expected, history)

    def test_backup_files_of_one_project_in_their_order(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        names = ['Line1-20261213-230000-2.cfg', 'Line1-20261213-230000.cfg', 'Line1-20261212-235959.cfg',
                 'Line10-20261214-000000.cfg', 'Line1-20261213-230000-10.cfg', 'Line1-latest.cfg',
                 'Line1-20261213-230000.cfg.tmp']
        for name in names:
            with open(os.path.join(folder, name), 'w') as f:
                f.write('x')
        found = [os.path.basename(p) for p in kxctl.backup_files(folder, 'Line1')]
        self.assertEqual(found, ['Line1-20261212-235959.cfg', 'Line1-20261213-230000.cfg',
                                 'Line1-20261213-230000-2.cfg', 'Line1-20261213-230000-10.cfg'])
        self.assertEqual(kxctl.backup_files(os.path.join(folder, 'missing'), 'Line1'), [])

    def test_read_lines_ignores_line_ends(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        crlf, lf = os.path.join(folder, 'a'), os.path.join(folder, 'b')
        with open(crlf, 'wb') as f:
            f.write(b'name "Gr\xfcn"\r\n!\r\n')
        with open(lf, 'wb') as f:
            f.write(b'name "Gr\xfcn"\n!\n')
        self.assertEqual(kxctl.read_lines(crlf), kxctl.read_lines(lf))
        self.assertEqual(kxctl.read_lines(crlf)[0], u'name "Gr\xfcn"')
        self.assertIsNone(kxctl.read_lines(os.path.join(folder, 'missing')))


if __name__ == '__main__':
    unittest.main()
