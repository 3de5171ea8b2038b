# -*- coding: utf-8 -*-
# Copyright: (c) 2026, zq
# GNU General Public License v3.0+ (see https://www.gnu.org/licenses/gpl-3.0.txt)

from __future__ import absolute_import, division, print_function

__metaclass__ = type


class ModuleDocFragment(object):
    # The options every module of the collection takes (module_utils/kxctl.py).
    DOCUMENTATION = r'''
options:
  project:
    description:
      - Name of the kxmanager project whose device is meant.
      - With the inventory plugin C(zq.korvex.projects) this is the host variable C(kx_project).
    type: str
    required: true
  data_dir:
    description:
      - The program data folder holding the project (kxctl's C(--data-dir)).
      - Without it kxctl uses its default folder.
    type: path
  password:
    description:
      - Password of I(user) for the project.
      - Handed to kxctl through its environment, never on its command line; keep it in Ansible Vault.
      - Defaults to the environment variable C(KXCTL_PASSWORD).
    type: str
  device_password:
    description:
      - The device's own password of I(user), used when the device refuses the project's key.
      - Defaults to the environment variable C(KXCTL_DEVICE_PASSWORD).
    type: str
  user:
    description:
      - The project user the project is opened as, and the account that logs in to the device.
    type: str
    default: admin
    choices: [admin, operator, viewer, factoryreset]
  accept_new_host_key:
    description:
      - Trust a changed host key of the device. By default a changed key fails the task.
    type: bool
    default: false
  timeout:
    description:
      - Seconds the device may take to answer the connection (1 to 3600).
    type: int
    default: 5
  kxctl_path:
    description:
      - Path of the kxctl program. Defaults to the environment variable C(KXCTL), else C(kxctl) on the
        C(PATH).
    type: path
notes:
  - The modules run where kxctl and the project data folder are, normally the controller
    (C(ansible_connection=local)); the inventory plugin C(zq.korvex.projects) sets that.
  - Failures carry kxctl's error code in C(kxctl_error) (for example C(password), C(connect),
    C(device), C(busy)).
requirements:
  - kxctl (built with kxmanager)
'''
