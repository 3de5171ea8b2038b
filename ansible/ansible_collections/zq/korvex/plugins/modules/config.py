#!/usr/bin/python
# -*- coding: utf-8 -*-
# Copyright: (c) 2026, zq
# GNU General Public License v3.0+ (see https://www.gnu.org/licenses/gpl-3.0.txt)

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
---
module: config
short_description: Brings a zqKORVEX device to its project's configuration
description:
  - Compares the device's running configuration with its kxmanager project (C(kxctl diff)) and
    uploads the areas that differ (C(kxctl upload)).
  - Idempotent. A device that already holds the project's configuration reports no change.
  - In check mode nothing is sent; the task reports whether the device differs and, with
    C(--diff), the unified diff per area (device before, project after).
version_added: 1.0.0
author:
  - kxmanager developers (@zq)
options:
  save:
    description:
      - Also save the configuration onto the device's flash after an upload that sent something.
    type: bool
    default: false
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
- name: Show what would change
  zq.korvex.config:
    project: "{{ kx_project }}"
    data_dir: "{{ kx_data_dir }}"
    password: "{{ kx_password }}"
  check_mode: true
  diff: true

- name: Upload and save onto the flash
  zq.korvex.config:
    project: Plant
    save: true
'''

RETURN = r'''
differing_areas:
  description: The areas in which device and project differed before the task (check or diff mode).
  returned: in check mode or diff mode
  type: list
  elements: str
  sample: [Device, Staticroutes]
result:
  description: What the upload did, as kxctl reports it (C(uploaded), C(partial), C(nothing)).
  returned: when an upload ran
  type: str
  sample: uploaded
flash:
  description: Whether the configuration was saved onto the device's flash.
  returned: when an upload ran
  type: bool
kxctl_error:
  description: kxctl's error code of a failure.
  returned: failure
  type: str
  sample: password
'''

from ansible_collections.zq.korvex.plugins.module_utils.kxctl import run_module


def run(module, kx):
    result = dict(changed=False, project=kx.project)
    if module.check_mode or module._diff:
        equal, areas, text = kx.diff()
        result['differing_areas'] = areas
        if module._diff and not equal:
            result['diff'] = dict(prepared=text)
        # Nothing to send, or nothing to be sent.
        if module.check_mode or equal:
            result['changed'] = not equal
            return result
    args = ['--save'] if module.params['save'] else []
    done = kx.call('upload', args)[1]
    result['result'] = done.get('result')
    result['flash'] = bool(done.get('flash'))
    result['changed'] = result['result'] in ('uploaded', 'partial')
    if result['result'] == 'partial':
        module.warn('The user %s may not write every area; those areas were not uploaded.'
                    % module.params['user'])
    elif result['result'] == 'nothing' and result.get('differing_areas'):
        module.warn('The device differs only in areas the user %s may not write.'
                    % module.params['user'])
    return result


def main():
    run_module(run, save=dict(type='bool', default=False))


if __name__ == '__main__':
    main()
