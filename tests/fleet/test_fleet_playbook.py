"""ansible-playbook with the zq.korvex collection against three kxdevice instances on loopback,
forks 3: check mode reports the differing devices with their diffs and sends nothing; apply changes
them and a second apply changes nothing; backup writes one file per device and a new one only for a
device that changed; facts; firmware skipped where it runs already; a wrong password fails its host
alone; the password never shows in the output or the log.

The steps build on each other (unittest runs them in the order of their names).
"""

import glob
import json
import os
import re
import shutil
import sys
import unittest

import fleet_lab

DIFFERING = ('Line1', 'Line3')


def setUpModule():
    missing = [p for p in ('ansible-playbook', 'ansible-vault') if not shutil.which(p)]
    if missing:
        # A skipped fleet test proves nothing: scripts/setup installs ansible-core.
        raise RuntimeError('%s missing: run scripts/setup (Debian package ansible-core)'
                           % ', '.join(missing))


class FleetPlaybook(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.lab = fleet_lab.FleetLab(count=3, differing=DIFFERING)

    @classmethod
    def tearDownClass(cls):
        cls.lab.close()

    def assertRecap(self, run, changed, failed=()):
        """Every host ran; changed lists the hosts with a change, failed those that failed."""
        self.assertEqual(sorted(run.recap), self.lab.names, run)
        for host, counts in run.recap.items():
            with self.subTest(host=host):
                self.assertEqual(counts['failed'], 1 if host in failed else 0, run)
                self.assertEqual(counts['unreachable'], 0, run)
                if host not in failed:
                    self.assertEqual(counts['changed'] > 0, host in changed, run)

    def device_equal(self, name):
        return self.lab.on('diff', name, check=False).returncode == 0

    def backups(self, name):
        return sorted(glob.glob(os.path.join(self.lab.backups, name, name + '-*.cfg')))

    def test_1_check_mode_reports_the_differing_devices_with_diffs_and_sends_nothing(self):
        run = self.lab.playbook('zq.korvex.config', '--check', '--diff')
        self.assertEqual(run.code, 0, run)
        self.assertRecap(run, changed=DIFFERING)
        for name in self.lab.names:
            with self.subTest(host=name):
                block = run.host_block(name)
                if name in DIFFERING:
                    self.assertIn('-description "changed on the device"\n+description " "', block, run)
                    self.assertIn('--- device\n+++ project', block, run)
                else:
                    self.assertNotIn('+++ project', block, run)
                self.assertEqual(self.device_equal(name), name not in DIFFERING)

    def test_2_apply_changes_the_differing_devices_and_a_second_apply_nothing(self):
        run = self.lab.playbook('zq.korvex.config', extra=dict(kx_save='true'))
        self.assertEqual(run.code, 0, run)
        self.assertRecap(run, changed=DIFFERING)
        for name in self.lab.names:
            self.assertTrue(self.device_equal(name), name)
        again = self.lab.playbook('zq.korvex.config', '--diff', extra=dict(kx_save='true'))
        self.assertEqual(again.code, 0, again)
        self.assertRecap(again, changed=())
        self.assertNotIn('+++ project', again.out, again)

    def test_3_backup_writes_one_file_per_device_and_a_new_one_only_when_it_changed(self):
        run = self.lab.playbook('zq.korvex.fleet')
        self.assertEqual(run.code, 0, run)
        self.assertRecap(run, changed=self.lab.names)
        first = {}
        for name in self.lab.names:
            files = self.backups(name)
            self.assertEqual(len(files), 1, (name, files))
            first[name] = files[0]
            with open(files[0], encoding='latin-1') as f:
                self.assertIn('name "gw-%s"' % name.lower(), f.read())
        # Nothing changed on the devices: no new file, nothing reported.
        run = self.lab.playbook('zq.korvex.fleet')
        self.assertEqual(run.code, 0, run)
        self.assertRecap(run, changed=())
        for name in self.lab.names:
            self.assertEqual(self.backups(name), [first[name]])
        # Line2's project and then its device change: only its backup is new, with the change.
        cfg = os.path.join(self.lab.dir, 'line2-edit.cfg')
        self.lab.on('export-config', 'Line2', cfg)
        with open(cfg, encoding='latin-1') as f:
            text = f.read().replace('description " "', 'description "second shift"', 1)
        with open(cfg, 'w', encoding='latin-1') as f:
            f.write(text)
        self.lab.on('import-config', 'Line2', cfg)
        check = self.lab.playbook('zq.korvex.fleet', '--check', '--diff')
        self.assertEqual(check.code, 0, check)
        self.assertRecap(check, changed=('Line2',))
        self.assertEqual(self.backups('Line2'), [first['Line2']])
        # Saved onto the flash: the firmware update's reboot below keeps it.
        self.assertEqual(self.lab.playbook('zq.korvex.config', extra=dict(kx_save='true')).code, 0)
        run = self.lab.playbook('zq.korvex.fleet', '--diff')
        self.assertEqual(run.code, 0, run)
        self.assertRecap(run, changed=('Line2',))
        self.assertIn('+description "second shift"', run.host_block('Line2'), run)
        for name in self.lab.names:
            self.assertEqual(len(self.backups(name)), 2 if name == 'Line2' else 1, name)

    def test_4_facts_name_the_device_its_serial_firmware_and_users(self):
        run = self.lab.playbook('facts.yml')
        self.assertEqual(run.code, 0, run)
        self.assertRecap(run, changed=self.lab.names)  # the copy of the facts file
        for number, name in enumerate(self.lab.names, start=1):
            with open(os.path.join(self.lab.facts, name + '.json')) as f:
                facts = json.load(f)
            with self.subTest(host=name):
                self.assertEqual(facts['project'], name)
                self.assertEqual(facts['device_name'], 'gw-%s' % name.lower())
                self.assertEqual(facts['serial'].upper(), 'KX%08d' % number)
                self.assertEqual(facts['firmware'], '1.4.2')
                self.assertIn('admin', facts['users'])
                # Backups were taken: a kxctl with history names the last snapshot, one without none.
                has_history = self.lab.on('history', name, '--json', check=False).returncode != 2
                self.assertEqual(facts['last_snapshot'] is not None, has_history, facts)
                self.assertTrue(facts['in_sync'])

    def test_5_firmware_updates_each_device_once(self):
        image = os.path.join(self.lab.dir, '1-5-0-fwkx.swu')
        with open(image, 'wb') as f:
            f.write(b'f' * 200000)
        run = self.lab.playbook('firmware.yml', '--diff', extra=dict(kx_image=image))
        self.assertEqual(run.code, 0, run)
        self.assertRecap(run, changed=self.lab.names)
        self.assertIn('+firmware 1.5.0', run.out, run)
        again = self.lab.playbook('firmware.yml', extra=dict(kx_image=image))
        self.assertEqual(again.code, 0, again)
        self.assertRecap(again, changed=())

    def test_6_a_wrong_password_or_a_refused_login_fails_its_host_alone(self):
        self.lab.set_host_password('Line2', 'not-the-password')
        try:
            run = self.lab.playbook('zq.korvex.fleet')
        finally:
            self.lab.set_host_password('Line2', None)
        self.assertFailedAlone(run, 'Line2', 'Wrong password for the user admin of the project Line2')

        # Line3's device no longer takes the project's key, and the device password given (to every
        # host; the others log in with their key) is wrong: the device refuses the login.
        def without_key(text):
            return re.sub(r'(auth admin\r?\n) method key\r?\n active on\r?\n key "[^"]*"',
                          r'\g<1> method pw\n active on\n no key', text)
        kept = self.lab.restart_device('Line3', without_key)
        try:
            run = self.lab.playbook('zq.korvex.fleet', env=dict(KXCTL_DEVICE_PASSWORD='not-the-device-password'))
        finally:
            self.lab.restore_device('Line3', kept)
        self.assertFailedAlone(run, 'Line3', 'refused the login')
        self.assertEqual(self.lab.playbook('zq.korvex.fleet').code, 0)

    def assertFailedAlone(self, run, host, says):
        self.assertEqual(run.code, 2, run)
        self.assertRecap(run, changed=(), failed=(host,))
        self.assertIn(says, run.host_block(host), run)
        # The others ran both tasks.
        for name in self.lab.names:
            if name != host:
                self.assertEqual(run.recap[name]['ok'], 2, run)

    def test_7_the_password_never_shows_whether_from_the_vault_or_the_environment(self):
        inventories = [
            ('vault', self.lab.inventory, {}),
            ('environment', os.path.join(self.lab.dir, 'inventory-env'), dict(KXCTL_PASSWORD=fleet_lab.PASSWORD)),
        ]
        for source, inventory, env in inventories:
            with self.subTest(source=source):
                run = self.lab.playbook('zq.korvex.config', '--check', '--diff', '-vvv', inventory=inventory,
                                        env=env)
                self.assertEqual(run.code, 0, run)
                self.assertRecap(run, changed=())
                with open(self.lab.log) as f:
                    log = f.read()
                for text, where in ((run.out, 'output'), (run.err, 'errors'), (log, 'log')):
                    self.assertNotIn(fleet_lab.PASSWORD, text, where)
                # Verbose output shows the module's arguments, the password masked.
                self.assertIn('"password": "VALUE_SPECIFIED_IN_NO_LOG_PARAMETER"', run.out, run)
        # Without either the project does not open.
        run = self.lab.playbook('zq.korvex.config', '--check',
                                inventory=os.path.join(self.lab.dir, 'inventory-env'))
        self.assertEqual(run.code, 2, run)
        self.assertEqual(sorted(h for h, c in run.recap.items() if c['failed']), self.lab.names, run)


if __name__ == '__main__':
    unittest.main(verbosity=2, argv=[sys.argv[0]] + sys.argv[1:])
