#!/usr/bin/python
# -*- coding: utf-8 -*-
# Copyright: (c) 2026, zq
# GNU General Public License v3.0+ (see https://www.gnu.org/licenses/gpl-3.0.txt)

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
---
module: firmware
short_description: Updates a zqKORVEX device to a firmware image
description:
  - Logs in to learn the firmware the device runs and, when it is not the image's version, updates
    the device with the image (C(kxctl firmware)); the device fetches it from this computer and
    reboots into it.
  - A device that already runs the image's version is left alone (not changed).
  - In check mode the device is only asked for its version.
version_added: 1.0.0
author:
  - kxmanager developers (@zq)
options:
  image:
    description:
      - The firmware image, named C(MAIN-RELEASE-FIX-fwkx.swu) (for example C(1-5-0-fwkx.swu)); its
        name gives the version.
    type: path
    required: true
  tftp:
    description:
      - The device fetches the image over TFTP instead of HTTP.
    type: bool
    default: false
  tftp_port:
    description:
      - Port of the TFTP server (0 is any free port). kxctl's default is 69.
    type: int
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
- name: Every device on 1.5.0
  zq.korvex.firmware:
    project: "{{ kx_project }}"
    data_dir: "{{ kx_data_dir }}"
    password: "{{ kx_password }}"
    image: /srv/firmware/1-5-0-fwkx.swu
'''

RETURN = r'''
version:
  description: The image's version.
  returned: success
  type: str
  sample: 1.5.0
previous:
  description: The firmware the device ran before the task.
  returned: success
  type: str
  sample: 1.4.2
steps:
  description: The device's update steps as it reported them.
  returned: when the device was updated
  type: list
  elements: str
kxctl_error:
  description: kxctl's error code of a failure.
  returned: failure
  type: str
  sample: device
'''

import os

from ansible_collections.zq.korvex.plugins.module_utils.kxctl import (
    EXIT_DIFFERENT, EXIT_OK, image_version, run_module, version_key)


def run(module, kx):
    image = module.params['image']
    version = image_version(image)
    if version is None:
        module.fail_json(msg='%s is not named as a firmware image: MAIN-RELEASE-FIX-fwkx.swu '
                             '(e.g. 1-5-0-fwkx.swu).' % os.path.basename(image), kxctl_error='file')
    if not os.path.isfile(image):
        module.fail_json(msg='The file %s does not exist.' % image, kxctl_error='file')
    # A login writes the version the device reports into the project, where connection shows it.
    kx.call('diff', ok_codes=(EXIT_OK, EXIT_DIFFERENT))
    previous = kx.call('connection')[1].get('firmware') or ''
    result = dict(changed=False, project=kx.project, version=version, previous=previous)
    if version_key(previous) == version_key(version):
        return result
    result['changed'] = True
    if module._diff:
        result['diff'] = dict(before='firmware %s\n' % previous, after='firmware %s\n' % version)
    if module.check_mode:
        return result
    args = [image]
    if module.params['tftp']:
        args.append('--tftp')
    if module.params['tftp_port'] is not None:
        args.extend(['--tftp-port', str(module.params['tftp_port'])])
    result['steps'] = kx.call('firmware', args)[1].get('steps', [])
    return result


def main():
    run_module(run, image=dict(type='path', required=True), tftp=dict(type='bool', default=False),
               tftp_port=dict(type='int'))


if __name__ == '__main__':
    main()
