"""A desktop of our own for tests that read a program through AT-SPI.

    with PrivateDesktop(workdir) as desktop:
        app = desktop.launch(["build/default/ohmlab/ohmlab"])
        import pyatspi  # only now: it connects to the bus of this desktop
        ...

Everything runs under a fresh folder in workdir and is stopped when the block
ends, even after a failure: an Xvfb display, a D-Bus session bus with no
service activation (nothing starts that we did not start) and the
accessibility bus launcher, whose bus socket lands in our runtime folder.
The programs' data and settings folders (XDG_DATA_HOME, XDG_CONFIG_HOME)
are in it too; desktop.folder(name) makes another for a launch that must
not find what an earlier one kept. Nothing of the machine's own session is
used or changed.
"""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

SESSION_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class PrivateDesktop:
    def __init__(self, workdir, screen="1600x1000x24"):
        self.root = tempfile.mkdtemp(prefix="atspi-", dir=workdir)
        self.screen = screen
        self.processes = []  # started here, stopped in reverse order
        self.env = {}

    def __enter__(self):
        # Daemons that leave their parent become our children, so that we
        # can wait for them at the end instead of leaving them to init.
        PR_SET_CHILD_SUBREAPER = 36
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        try:
            self._start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, exc_type, exc, tb):
        if exc_type is not None:
            self._show_logs()
        self.stop()
        return False

    def _show_logs(self):
        """What the program and the daemons said, before the folder goes."""
        for p in self.processes:
            state = "running" if p.poll() is None else "ended with %s" % p.returncode
            sys.stderr.write("--- %s (pid %d): %s\n" % (os.path.basename(p.args[0]), p.pid, state))
        for name in sorted(os.listdir(self.root)):
            if not name.endswith(".log"):
                continue
            with open(os.path.join(self.root, name), "rb") as f:
                lines = f.read().decode("utf-8", "replace").splitlines()
            sys.stderr.write("--- %s (last %d of %d lines)\n" % (name, min(len(lines), 40), len(lines)))
            sys.stderr.write("".join(line + "\n" for line in lines[-40:]))
        sys.stderr.flush()

    def _spawn(self, argv, env=None, **kw):
        log = open(os.path.join(self.root, os.path.basename(argv[0]) + ".log"), "ab")
        p = subprocess.Popen(argv, env=env, stdout=log, stderr=subprocess.STDOUT,
                             start_new_session=True, **kw)
        self.processes.append(p)
        return p

    def _start(self):
        runtime = os.path.join(self.root, "runtime")
        os.mkdir(runtime, 0o700)

        # -noreset: by default the server resets whenever its last client
        # leaves. The accessibility launcher and registry connect and leave
        # while the program starts, and a reset then drops the program's
        # half-made connection ("could not connect to display").
        read_fd, write_fd = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", self.screen,
                     "-nolisten", "tcp", "-noreset"], pass_fds=(write_fd,))
        os.close(write_fd)
        with os.fdopen(read_fd) as r:
            display = r.readline().strip()
        if not display:
            raise RuntimeError("Xvfb did not start")

        socket = os.path.join(self.root, "session_bus")
        config = os.path.join(self.root, "session.conf")
        with open(config, "w") as f:
            f.write(SESSION_CONFIG.format(socket=socket))
        self._spawn(["dbus-daemon", "--config-file=" + config, "--nofork", "--nopidfile"])
        self._wait_for(lambda: os.path.exists(socket), "the session bus")

        self.env = dict(os.environ)
        self.env.update({
            "DISPLAY": ":" + display,
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + socket,
            "XDG_RUNTIME_DIR": runtime,
            "GSETTINGS_BACKEND": "memory",
            "NO_AT_BRIDGE": "0",
            "XDG_DATA_HOME": self.folder("data"),
            "XDG_CONFIG_HOME": self.folder("config"),
        })
        self.env.pop("QT_QPA_PLATFORM", None)
        self._spawn([LAUNCHER, "--launch-immediately", "--a11y=1"], env=self.env)
        self._wait_for(lambda: os.path.isdir(os.path.join(runtime, "at-spi")) and
                       os.listdir(os.path.join(runtime, "at-spi")), "the accessibility bus")
        # Our own process reads the tree through these buses.
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "GSETTINGS_BACKEND"):
            os.environ[key] = self.env[key]

    def folder(self, name):
        """A fresh folder under the desktop's, removed with it."""
        path = os.path.join(self.root, name)
        os.makedirs(path)
        return path

    def launch(self, argv, extra_env=None):
        env = dict(self.env)
        env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_QPA_PLATFORM": "xcb"})
        env.update(extra_env or {})
        return self._spawn(argv, env=env)

    @staticmethod
    def _wait_for(ready, what, limit=30.0):
        end = time.monotonic() + limit
        while not ready():
            if time.monotonic() > end:
                raise RuntimeError("no " + what)
            time.sleep(0.05)

    def stop(self):
        for p in reversed(self.processes):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    os.killpg(p.pid, signal.SIGKILL)
                    p.wait()
        self.processes.clear()
        self._reap()
        shutil.rmtree(self.root, ignore_errors=True)

    @staticmethod
    def _reap():
        end = time.monotonic() + 10
        while time.monotonic() < end:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return  # none left
            if pid == 0:
                time.sleep(0.05)
