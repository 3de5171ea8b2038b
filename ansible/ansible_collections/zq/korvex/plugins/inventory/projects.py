# -*- coding: utf-8 -*-
# Copyright: (c) 2026, zq
# GNU General Public License v3.0+ (see https://www.gnu.org/licenses/gpl-3.0.txt)

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
---
name: projects
short_description: The kxmanager projects of a data folder as hosts
description:
  - Makes one host per project of a kxmanager data folder (C(kxctl list)), in the group C(korvex),
    with the host variables C(kx_project), C(kx_data_dir), C(kx_serial), C(kx_firmware), C(kx_users)
    and C(ansible_connection=local), since kxctl runs where the data folder is.
  - Passwords are not part of the inventory; give C(kx_password) from Ansible Vault (group_vars or
    host_vars) or leave it to the environment variable C(KXCTL_PASSWORD).
  - The file must be named C(*.korvex.yml) or C(*.korvex.yaml).
version_added: 1.0.0
author:
  - kxmanager developers (@zq)
extends_documentation_fragment:
  - constructed
options:
  plugin:
    description: The name of this plugin.
    required: true
    type: str
    choices: [zq.korvex.projects]
  data_dir:
    description: The program data folder; kxctl's default folder when not given.
    type: path
  kxctl_path:
    description: Path of the kxctl program; C(kxctl) on the C(PATH) when not given.
    type: path
    default: kxctl
    env:
      - name: KXCTL
  group:
    description: The group every project's host is put in.
    type: str
    default: korvex
'''

EXAMPLES = r'''
# fleet.korvex.yml
plugin: zq.korvex.projects
data_dir: /srv/kxmanager
keyed_groups:
  - key: kx_firmware
    prefix: firmware
'''

import json
import subprocess

from ansible.errors import AnsibleParserError
from ansible.module_utils.common.text.converters import to_native, to_text
from ansible.plugins.inventory import BaseInventoryPlugin, Constructable


class InventoryModule(BaseInventoryPlugin, Constructable):

    NAME = 'zq.korvex.projects'

    def verify_file(self, path):
        return super(InventoryModule, self).verify_file(path) and \
            path.endswith(('.korvex.yml', '.korvex.yaml'))

    def _projects(self):
        argv = [self.get_option('kxctl_path'), 'list', '--json']
        if self.get_option('data_dir'):
            argv.extend(['--data-dir', self.get_option('data_dir')])
        try:
            done = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
        except OSError as e:
            raise AnsibleParserError('kxctl cannot be run: %s' % to_native(e))
        try:
            doc = json.loads(to_text(done.stdout))
        except ValueError:
            doc = None
        if done.returncode != 0 or not isinstance(doc, list):
            error = doc.get('error', {}).get('message') if isinstance(doc, dict) else None
            raise AnsibleParserError('kxctl list failed (exit %d): %s'
                                     % (done.returncode, error or to_native(done.stderr).strip()))
        return doc

    def parse(self, inventory, loader, path, cache=True):
        super(InventoryModule, self).parse(inventory, loader, path, cache)
        self._read_config_data(path)
        group = self.inventory.add_group(self.get_option('group'))
        strict = self.get_option('strict')
        for project in self._projects():
            name = project.get('name')
            if not name:
                continue
            host = self.inventory.add_host(name, group=group)
            hostvars = dict(
                kx_project=name,
                kx_data_dir=self.get_option('data_dir'),
                kx_serial=project.get('serial'),
                kx_firmware=project.get('firmware'),
                kx_users=project.get('users', []),
                kx_complete=project.get('complete', True),
                ansible_connection='local',
            )
            # The modules run on the controller, with the Python that runs Ansible.
            self.inventory.set_variable(host, 'ansible_python_interpreter', '{{ ansible_playbook_python }}')
            for key, value in hostvars.items():
                self.inventory.set_variable(host, key, value)
            self._set_composite_vars(self.get_option('compose'), hostvars, host, strict=strict)
            self._add_host_to_composed_groups(self.get_option('groups'), hostvars, host, strict=strict)
            self._add_host_to_keyed_groups(self.get_option('keyed_groups'), hostvars, host, strict=strict)
