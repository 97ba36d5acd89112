# SPDX-License-Identifier: MIT
# Sourced by the scripts: one line for each step of the set-up, with the
# step's whole output in a log under build/logs, shown only when it fails;
# and sudo asked for once, at the start of a script that needs it.

logs="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/logs"

# phase LOG WHAT COMMAND...: says WHAT, runs COMMAND with its output added
# to build/logs/LOG, and on failure shows the log's last lines and its path.
phase() {
  local log=$logs/$1 what=$2 status=0
  shift 2
  mkdir -p "$logs"
  echo "$what ..."
  echo "== $what, $(date)" >>"$log"
  "$@" >>"$log" 2>&1 || status=$?
  [ $status -eq 0 ] && return 0
  echo "$what failed with exit code $status; the end of $log:" >&2
  tail -n 40 "$log" >&2
  return $status
}

# hold_sudo WHY: as root, sets sudo to nothing; otherwise asks for the
# password once, saying WHY, sets sudo to "sudo", and keeps the grant fresh
# until the script ends, so that nothing later asks again.
hold_sudo() {
  sudo=""
  [ "$(id -u)" -ne 0 ] || return 0
  sudo="sudo"
  sudo -n true 2>/dev/null || echo "sudo asks for your password once, $1."
  sudo -v
  # Without a terminal of their own, refreshing the grant never asks.
  (while kill -0 $$ 2>/dev/null; do sudo -n -v 2>/dev/null; sleep 60; done) </dev/null >/dev/null 2>&1 &
}

# apt_get ARGUMENT...: apt-get as root, through the sudo hold_sudo set,
# asking nothing and saying little.
apt_get() {
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o Dpkg::Use-Pty=0 "$@"
}

# Whether the package test installs the .deb on this machine, which changes
# the system: only in CI, or when asked with TOUGHLUCK_TEST_INSTALL=1.
package_test_installs() {
  [ -n "${CI:-}" ] || [ "${TOUGHLUCK_TEST_INSTALL:-}" = 1 ]
}
