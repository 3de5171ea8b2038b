#!/usr/bin/python
# -*- coding: utf-8 -*-
# Copyright: (c) 2026, zq
# GNU General Public License v3.0+ (see https://www.gnu.org/licenses/gpl-3.0.txt)

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
---
module: facts
short_description: Facts about a zqKORVEX device and its project
description:
  - Returns the device name, serial number, firmware version, the project's users and the
    project's last snapshot as C(ansible_facts.korvex).
  - Serial number and firmware are those of the last login to the device; I(refresh=true) logs in
    first (C(kxctl diff)) so that they are the device's current ones.
  - The last snapshot comes from C(kxctl history); with a kxctl that has no such command it is null.
version_added: 1.0.0
author:
  - kxmanager developers (@zq)
options:
  refresh:
    description:
      - Log in to the device first, so serial number and firmware are read from it, and report
        whether device and project are equal.
    type: bool
    default: false
extends_documentation_fragment:
  - zq.korvex.kxctl
  - ansible.builtin.action_common_attributes
  - ansible.builtin.action_common_attributes.facts
attributes:
  check_mode:
    support: full
  platform:
    platforms: posix
  diff_mode:
    support: none
  facts:
    support: full
'''

EXAMPLES = r'''
- name: Gather the device's facts
  zq.korvex.facts:
    project: "{{ kx_project }}"
    data_dir: "{{ kx_data_dir }}"
    password: "{{ kx_password }}"
    refresh: true

- name: Name the firmware
  ansible.builtin.debug:
    msg: "{{ ansible_facts.korvex.device_name }} runs {{ ansible_facts.korvex.firmware }}"
'''

RETURN = r'''
ansible_facts:
  description: The facts, under the key C(korvex).
  returned: always
  type: complex
  contains:
    korvex:
      description: Facts of the device and its project.
      returned: always
      type: dict
      sample:
        project: Plant
        device_name: plant-gw-1
        serial: kx00000001
        firmware: 1.4.2
        users: [admin, operator]
        last_snapshot: null
        in_sync: true
'''

from ansible_collections.zq.korvex.plugins.module_utils.kxctl import last_snapshot, run_module


def run(module, kx):
    facts = dict(project=kx.project)
    if module.params['refresh']:
        facts['in_sync'] = kx.diff()[0]
    # list tells what the project folder knows without opening it: users, serial number, firmware.
    listed = kx.call('list', with_project=False)[1]
    entry = next((p for p in listed if isinstance(p, dict) and p.get('name') == kx.project), None)
    if entry is None:
        module.fail_json(msg='There is no project %s.' % kx.project, kxctl_error='no-project')
    facts['users'] = entry.get('users', [])
    facts['serial'] = entry.get('serial') or None
    facts['firmware'] = entry.get('firmware') or None
    facts['device_name'] = kx.call('show')[1].get('device')
    facts['last_snapshot'] = last_snapshot(kx.history())
    return dict(changed=False, ansible_facts=dict(korvex=facts))


def main():
    run_module(run, refresh=dict(type='bool', default=False))


if __name__ == '__main__':
    main()
