#!/usr/bin/python
# -*- coding: utf-8 -*-
# Copyright: (c) 2026, zq
# GNU General Public License v3.0+ (see https://www.gnu.org/licenses/gpl-3.0.txt)

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
---
module: backup
short_description: Backs up a zqKORVEX device's running configuration
description:
  - Reads the device's running configuration into a folder as C(PROJECT-YYYYMMDD-HHMMSS.cfg)
    (C(kxctl backup)), which also records it in the project's history.
  - Changed only when the configuration differs from the newest backup of the project in the
    folder; an equal one leaves the folder as it was (the new file is removed again).
  - In check mode the device is read (C(kxctl diff)) and compared, nothing is written to the folder.
version_added: 1.0.0
author:
  - kxmanager developers (@zq)
options:
  dest:
    description:
      - The folder of the backups; made when missing.
    type: path
    required: true
extends_documentation_fragment:
  - zq.korvex.kxctl
  - ansible.builtin.action_common_attributes
attributes:
  check_mode:
    support: full
  platform:
    platforms: posix
  diff_mode:
    support: full
'''

EXAMPLES = r'''
- name: Back up every device into a folder of its own
  zq.korvex.backup:
    project: "{{ kx_project }}"
    data_dir: "{{ kx_data_dir }}"
    password: "{{ kx_password }}"
    dest: "/srv/kx-backups/{{ kx_project }}"
'''

RETURN = r'''
file:
  description: The backup holding the device's configuration (the previous one when it was equal).
  returned: success, except in check mode
  type: str
  sample: /srv/kx-backups/Plant/Plant-20261213-231500.cfg
previous:
  description: The newest backup before the task, if any.
  returned: success
  type: str
kxctl_error:
  description: kxctl's error code of a failure.
  returned: failure
  type: str
  sample: connect
'''

import os

from ansible_collections.zq.korvex.plugins.module_utils.kxctl import (
    EXIT_DIFFERENT, EXIT_OK, backup_files, read_lines, run_module)


def text_of(lines):
    return '' if lines is None else '\n'.join(lines) + '\n'


def run(module, kx):
    dest = module.params['dest']
    existing = backup_files(dest, kx.project)
    previous = existing[-1] if existing else None
    before = read_lines(previous) if previous else None
    result = dict(changed=False, project=kx.project, previous=previous)
    if module.check_mode:
        # Reading the device refreshes the project's copy of it, which show --device prints.
        kx.call('diff', ok_codes=(EXIT_OK, EXIT_DIFFERENT))
        after = kx.call('show', ['--device'])[1].get('lines', [])
    else:
        # kxctl makes the folder, or fails naming it.
        result['file'] = kx.call('backup', ['--to', dest])[1].get('file')
        after = read_lines(result['file'])
        if after is None:
            module.fail_json(msg='kxctl wrote the backup %s, which cannot be read' % result['file'],
                             **result)
        if before == after:
            # The same configuration as last time: one file is enough.
            os.remove(result['file'])
            result['file'] = previous
    result['changed'] = before != after
    if module._diff and result['changed']:
        result['diff'] = dict(before=text_of(before), after=text_of(after),
                              before_header=previous or '(no backup)',
                              after_header=result.get('file') or 'device')
    return result


def main():
    run_module(run, dest=dict(type='path', required=True))


if __name__ == '__main__':
    main()
