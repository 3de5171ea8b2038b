# -*- coding: utf-8 -*-
# Copyright: (c) 2026, zq
# GNU General Public License v3.0+ (see https://www.gnu.org/licenses/gpl-3.0.txt)
"""The one way the modules of zq.korvex reach kxctl.

Every call passes --json and --data-dir, reads the one JSON document kxctl prints and turns its
exit code into a result or a module failure. Passwords go to kxctl through its environment
(KXCTL_PASSWORD, KXCTL_DEVICE_PASSWORD), never through its command line.
"""

from __future__ import absolute_import, division, print_function

__metaclass__ = type

import json
import os
import re

from ansible.module_utils.basic import AnsibleModule, env_fallback

# kxctl's exit codes, the same for every command.
EXIT_OK = 0
EXIT_DIFFERENT = 1
EXIT_USAGE = 2
EXIT_FAILED = 3
EXIT_BUSY = 4

USERS = ['admin', 'operator', 'viewer', 'factoryreset']

# The commands that open the project as a user (the others take --user with another meaning or not
# at all).
_USER_COMMANDS = ('diff', 'upload', 'download', 'backup', 'show', 'firmware', 'history')


def kxctl_argument_spec(**extra):
    """The options every module takes, plus the module's own."""
    spec = dict(
        project=dict(type='str', required=True),
        data_dir=dict(type='path'),
        password=dict(type='str', no_log=True, fallback=(env_fallback, ['KXCTL_PASSWORD'])),
        device_password=dict(type='str', no_log=True,
                             fallback=(env_fallback, ['KXCTL_DEVICE_PASSWORD'])),
        user=dict(type='str', default='admin', choices=USERS),
        accept_new_host_key=dict(type='bool', default=False),
        timeout=dict(type='int', default=5),
        kxctl_path=dict(type='path', fallback=(env_fallback, ['KXCTL'])),
    )
    spec.update(extra)
    return spec


class KxctlFailure(Exception):
    """kxctl failed; code is its --json error code ("password", "connect", ...)."""

    def __init__(self, message, code, rc):
        super(KxctlFailure, self).__init__(message)
        self.message = message
        self.code = code
        self.rc = rc


class Kxctl(object):
    """Runs kxctl for one project with the module's options."""

    def __init__(self, module):
        self.module = module
        params = module.params
        self.project = params['project']
        self.binary = params.get('kxctl_path') or module.get_bin_path('kxctl', required=True)

    def _environment(self):
        params = self.module.params
        # English messages, whatever the program settings say: they end up in msg.
        env = {'KXCTL_LANG': 'EN'}
        if params.get('password') is not None:
            env['KXCTL_PASSWORD'] = params['password']
        if params.get('device_password') is not None:
            env['KXCTL_DEVICE_PASSWORD'] = params['device_password']
        return env

    def argv(self, command, args=(), with_project=True, with_user=True):
        """The command line of one call (never holding a secret)."""
        params = self.module.params
        argv = [self.binary, command]
        if with_project:
            argv.append(self.project)
        argv.extend(args)
        argv.append('--json')
        if params.get('data_dir'):
            argv.extend(['--data-dir', params['data_dir']])
        if command in _USER_COMMANDS:
            if with_user:
                argv.extend(['--user', params['user']])
            argv.extend(['--timeout', str(params['timeout'])])
            if params.get('accept_new_host_key'):
                argv.append('--accept-new-host-key')
        return argv

    def call(self, command, args=(), ok_codes=(EXIT_OK,), with_project=True, with_user=True):
        """(exit code, JSON document) of a call whose exit code is in ok_codes; else KxctlFailure."""
        rc, out, err = self.module.run_command(self.argv(command, args, with_project, with_user),
                                               environ_update=self._environment())
        doc = parse_json(out)
        if rc in ok_codes and doc is not None and 'error' not in doc_object(doc):
            return rc, doc
        error = doc_object(doc).get('error') or {}
        message = error.get('message') or (err or out or '').strip() or \
            'kxctl %s ended with exit code %d' % (command, rc)
        raise KxctlFailure(message, error.get('code', 'failed'), rc)

    def diff(self):
        """kxctl diff: (equal, names of the differing areas, the unified diff of them)."""
        rc, doc = self.call('diff', ok_codes=(EXIT_OK, EXIT_DIFFERENT))
        areas = [a for a in doc.get('areas', []) if a.get('differs')]
        return rc == EXIT_OK and doc.get('equal', True), [a.get('area') for a in areas], \
            prepared_diff(areas)

    def history(self):
        """kxctl history's document, or None when this kxctl has no such command. A history that
        reads the project without naming a user is asked again without --user."""
        for with_user in (True, False):
            try:
                return self.call('history', with_user=with_user)[1]
            except KxctlFailure as e:
                if e.rc != EXIT_USAGE or e.code != 'usage':
                    raise
                if 'Unknown command' in e.message:
                    return None
                if not with_user or 'Unknown option: --user' not in e.message:
                    raise
        return None

    def fail(self, failure, **result):
        """Ends the module with kxctl's message and error code."""
        self.module.fail_json(msg=failure.message, kxctl_error=failure.code, rc=failure.rc,
                              project=self.project, **result)


def run_module(run, **options):
    """A module's main: its options next to the shared ones, check mode supported. run(module, kx)
    returns the result; a kxctl failure fails the task with kxctl's message and error code."""
    module = AnsibleModule(argument_spec=kxctl_argument_spec(**options), supports_check_mode=True)
    kx = Kxctl(module)
    try:
        module.exit_json(**run(module, kx))
    except KxctlFailure as e:
        kx.fail(e)


def parse_json(text):
    try:
        return json.loads(text) if text and text.strip() else None
    except ValueError:
        return None


def doc_object(doc):
    return doc if isinstance(doc, dict) else {}


def prepared_diff(areas):
    """The differing areas' unified diffs as one text, each under a header naming its area."""
    parts = []
    for area in areas:
        text = area.get('diff') or ''
        if text and not text.endswith('\n'):
            text += '\n'
        parts.append('# %s\n%s' % (area.get('area'), text))
    return ''.join(parts)


def last_snapshot(history):
    """The newest snapshot of kxctl history's document (it lists them newest first), or None."""
    snapshots = history.get('snapshots') if isinstance(history, dict) else None
    return snapshots[0] if isinstance(snapshots, list) and snapshots else None


_IMAGE = re.compile(r'^(\d+)-(\d+)-(\d+)-fwkx\.swu$', re.IGNORECASE)


def image_version(path):
    """The version a firmware image's name MAIN-RELEASE-FIX-fwkx.swu stands for ("1.5.0"), or None."""
    match = _IMAGE.match(os.path.basename(path))
    if not match:
        return None
    return '.'.join(str(int(part)) for part in match.groups())


def version_key(text):
    """A version text as numbers, so "01.06.00" and "1.6.0" compare equal; None when it holds none."""
    numbers = re.findall(r'\d+', text or '')
    return tuple(int(n) for n in numbers) if numbers else None


def backup_files(folder, project):
    """The backups of project in folder (kxctl's NAME-YYYYMMDD-HHMMSS[-N].cfg), oldest first."""
    pattern = re.compile(r'^%s-(\d{8})-(\d{6})(?:-(\d+))?\.cfg$' % re.escape(project))
    found = []
    try:
        names = os.listdir(folder)
    except OSError:
        return []
    for name in names:
        match = pattern.match(name)
        if match:
            found.append(((match.group(1), match.group(2), int(match.group(3) or 1)),
                          os.path.join(folder, name)))
    return [path for order, path in sorted(found)]


def read_lines(path):
    """The lines of a text file without their line ends; None when it cannot be read."""
    try:
        with open(path, 'rb') as f:
            return f.read().decode('latin-1').splitlines()
    except (IOError, OSError):
        return None
