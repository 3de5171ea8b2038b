"""A fleet on loopback for the playbook test and the timing script: a kxmanager data folder with one
project per device, a kxdevice process per project on a free 127.0.0.1 port, an inventory through
the collection's inventory plugin with the password in Ansible Vault, and ansible-playbook runs
against it.

Environment: KX_BIN_DIR (kxctl, kxdevice), KX_SOURCE_DIR (the repository).
"""

import os
import re
import shutil
import socket
import subprocess
import tempfile
import time

PASSWORD = 'secret123'
VAULT_PASSWORD = 'vault-of-the-fleet'

RECAP = re.compile(r'^(\S+)\s*:\s*ok=(\d+)\s+changed=(\d+)\s+unreachable=(\d+)\s+failed=(\d+)\s+'
                   r'skipped=(\d+)\s+rescued=(\d+)\s+ignored=(\d+)', re.MULTILINE)


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def wait_accepting(port, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            with socket.create_connection(('127.0.0.1', port), timeout=1):
                return True
        except OSError:
            time.sleep(0.05)
    return False


class PlaybookRun(object):
    def __init__(self, done):
        self.code = done.returncode
        self.out = done.stdout
        self.err = done.stderr
        # host -> {'ok': n, 'changed': n, 'unreachable': n, 'failed': n, ...}
        self.recap = {}
        for m in RECAP.finditer(self.out):
            self.recap[m.group(1)] = dict(zip(
                ('ok', 'changed', 'unreachable', 'failed', 'skipped', 'rescued', 'ignored'),
                (int(g) for g in m.groups()[1:])))

    def __str__(self):
        return 'exit %d\n--- stdout\n%s\n--- stderr\n%s' % (self.code, self.out, self.err)

    def host_block(self, host):
        """What the default output printed for host's results: each result's diff comes before its
        status line ("changed: [host]"), so a block runs from the line after the previous status line
        or task header up to and including the status line."""
        blocks, current = [], []
        status = re.compile(r'^(?:ok|changed|fatal|failed|skipping): \[([^\]]+)\]')
        for line in self.out.splitlines():
            if line.startswith(('TASK [', 'PLAY [', 'PLAY RECAP')):
                current = []
                continue
            current.append(line)
            m = status.match(line)
            if m:
                if m.group(1) == host:
                    blocks.append('\n'.join(current))
                current = []
        return '\n'.join(blocks)


class FleetLab(object):
    """count projects Line1..LineN, each with its device; the devices listed in differing start with
    another description than their project's."""

    def __init__(self, count=3, differing=()):
        self.bin = os.environ['KX_BIN_DIR']
        self.source = os.environ['KX_SOURCE_DIR']
        self.kxctl = os.path.join(self.bin, 'kxctl')
        self.dir = tempfile.mkdtemp(prefix='kxfleet-')
        self.data = os.path.join(self.dir, 'data')
        self.inventory = os.path.join(self.dir, 'inventory')
        self.backups = os.path.join(self.dir, 'backups')
        self.facts = os.path.join(self.dir, 'facts')
        self.log = os.path.join(self.dir, 'ansible.log')
        self.names = ['Line%d' % (i + 1) for i in range(count)]
        self.devices = {}
        self.ports = {}
        os.makedirs(self.facts)
        self.pwfile = self.write('pw', PASSWORD + '\n')
        self.vault_file = self.write('vault-pw', VAULT_PASSWORD + '\n')
        try:
            for i, name in enumerate(self.names):
                self.add_project(name, i + 1, name in differing)
            self.write_inventory()
        except Exception:
            self.close()
            raise

    def write(self, relative, text):
        path = os.path.join(self.dir, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(text)
        os.chmod(path, 0o600)
        return path

    def run_kxctl(self, *args, check=True):
        env = dict(os.environ, KXCTL_LANG='EN')
        env.pop('KXCTL_PASSWORD', None)
        done = subprocess.run([self.kxctl] + list(args) + ['--data-dir', self.data], env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True,
                              timeout=120, check=False)
        if check and done.returncode != 0:
            raise RuntimeError('kxctl %s: exit %d\n%s%s' % (' '.join(args), done.returncode,
                                                             done.stdout, done.stderr))
        return done

    def on(self, command, name, *args, check=True):
        """A kxctl command on project name with its password file."""
        return self.run_kxctl(command, name, *args, '--password-file', self.pwfile, check=check)

    def add_project(self, name, number, differs):
        self.run_kxctl('new', name, '--password-file', self.pwfile)
        cfg = os.path.join(self.dir, name + '.cfg')
        self.on('export-config', name, cfg)
        with open(cfg, encoding='latin-1') as f:
            text = f.read()
        # The device answers on the loopback address "on the USB", under a name of its own.
        text = re.sub(r'(interface usb 0\r?\n ip address )\S+', r'\g<1>127.0.0.1', text)
        text = re.sub(r'^name ".*"', 'name "gw-%s"' % name.lower(), text, count=1, flags=re.MULTILINE)
        with open(cfg, 'w', encoding='latin-1') as f:
            f.write(text)
        self.on('import-config', name, cfg)
        # The device starts with the project's configuration (the admin's key included, so the
        # project logs in with it); a differing one with another description.
        self.on('export-config', name, cfg)
        with open(cfg, encoding='latin-1') as f:
            startup = f.read()
        if differs:
            startup = re.sub(r'^description ".*"', 'description "changed on the device"', startup,
                             count=1, flags=re.MULTILINE)
        device = os.path.join(self.dir, 'device-' + name)
        os.makedirs(device)
        with open(os.path.join(device, 'startup.cfg'), 'w', encoding='latin-1') as f:
            f.write(startup)
        with open(os.path.join(device, 'serial.txt'), 'w') as f:
            f.write('KX%08d\n' % number)
        self.ports[name] = free_port()
        self.start_device(name)
        self.run_kxctl('connection', name, '--port', str(self.ports[name]))

    def start_device(self, name):
        device = os.path.join(self.dir, 'device-' + name)
        self.devices[name] = subprocess.Popen(
            [os.path.join(self.bin, 'kxdevice'), '--data', device,
             '--listen', 'usb=127.0.0.1:%d' % self.ports[name]],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_accepting(self.ports[name]):
            raise RuntimeError('kxdevice of %s does not accept on port %d' % (name, self.ports[name]))

    def restart_device(self, name, edit):
        """The device of name started again (same port, same host key) with edit applied to its
        configuration files' text; returns what they held before, for restore_device."""
        self.devices[name].kill()
        self.devices[name].wait()
        kept = {}
        for file in ('startup.cfg', 'running.cfg'):
            path = os.path.join(self.dir, 'device-' + name, file)
            if os.path.exists(path):
                with open(path, 'rb') as f:
                    kept[path] = f.read()
                text = kept[path].decode('latin-1')
                if edit(text) == text:
                    raise RuntimeError('the edit leaves %s as it was' % path)
                with open(path, 'wb') as f:
                    f.write(edit(text).encode('latin-1'))
        self.start_device(name)
        return kept

    def restore_device(self, name, kept):
        self.devices[name].kill()
        self.devices[name].wait()
        for path, data in kept.items():
            with open(path, 'wb') as f:
                f.write(data)
        self.start_device(name)

    def vault_string(self, name, value):
        done = subprocess.run(['ansible-vault', 'encrypt_string', '--vault-password-file', self.vault_file,
                               '--name', name, value], env=self.environment(),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True,
                              check=True)
        return done.stdout

    def write_inventory(self):
        plugin = 'plugin: zq.korvex.projects\ndata_dir: %s\nkxctl_path: %s\n' % (self.data, self.kxctl)
        self.write('inventory/fleet.korvex.yml', plugin)
        self.write('inventory/group_vars/korvex.yml', '---\n' + self.vault_string('kx_password', PASSWORD))
        # The same hosts without a password in the inventory: it comes from KXCTL_PASSWORD.
        self.write('inventory-env/fleet.korvex.yml', plugin)

    def set_host_password(self, name, password):
        """A password of this host alone (None: the group's again)."""
        path = os.path.join(self.inventory, 'host_vars', name + '.yml')
        if password is None:
            if os.path.exists(path):
                os.remove(path)
            return
        self.write(os.path.relpath(path, self.dir), '---\n' + self.vault_string('kx_password', password))

    def environment(self):
        env = dict(os.environ)
        for variable in ('KXCTL_PASSWORD', 'KXCTL_DEVICE_PASSWORD', 'ANSIBLE_CONFIG'):
            env.pop(variable, None)
        env.update({
            'ANSIBLE_COLLECTIONS_PATH': os.path.join(self.source, 'ansible'),
            'ANSIBLE_COLLECTIONS_PATHS': os.path.join(self.source, 'ansible'),
            'ANSIBLE_HOME': os.path.join(self.dir, 'ansible-home'),
            'ANSIBLE_LOCAL_TEMP': os.path.join(self.dir, 'ansible-tmp'),
            'ANSIBLE_REMOTE_TEMP': os.path.join(self.dir, 'ansible-tmp'),
            'ANSIBLE_LOG_PATH': self.log,
            'ANSIBLE_NOCOLOR': '1',
            'ANSIBLE_FORCE_COLOR': '0',
            'ANSIBLE_RETRY_FILES_ENABLED': '0',
            'ANSIBLE_STDOUT_CALLBACK': 'default',
            'KXCTL': self.kxctl,
        })
        return env

    def playbook(self, name, *args, forks=3, extra=None, env=None, inventory=None):
        """ansible-playbook on a playbook of the collection (zq.korvex.NAME) or of tests/fleet."""
        # A loaded test machine may keep a device from answering within the default 5 s.
        variables = dict(kx_backup_dir=self.backups, kx_facts_dir=self.facts, kx_timeout=60)
        variables.update(extra or {})
        argv = ['ansible-playbook', '-i', inventory or self.inventory, '--vault-password-file', self.vault_file,
                '--forks', str(forks),
                name if name.startswith('zq.korvex.') else
                os.path.join(self.source, 'tests', 'fleet', 'playbooks', name)] + list(args)
        for key, value in variables.items():
            argv.extend(['-e', '%s=%s' % (key, value)])
        done = subprocess.run(argv, env=dict(self.environment(), **(env or {})), stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, universal_newlines=True, timeout=600, check=False)
        return PlaybookRun(done)

    def close(self):
        for process in self.devices.values():
            process.kill()
            process.wait()
        shutil.rmtree(self.dir, ignore_errors=True)
