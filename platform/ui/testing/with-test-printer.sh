#!/bin/bash
# Runs a command with a private CUPS scheduler whose default printer writes
# PDF files: the way the print tests print without touching the machine's
# own CUPS. Everything lives in a fresh folder under BASE (configuration,
# spool, logs, the socket and the printed file); the scheduler is stopped and
# the folder removed when the command ends, also when it fails or is
# interrupted. Two runs at once get two folders and two sockets.
#
#   with-test-printer.sh BASE PAPER COMMAND [ARG...]
#     BASE   a folder inside the build folder
#     PAPER  the queue's default paper: A4 or Letter
#
# The command sees CUPS_SERVER (the private socket) and OHM_TEST_PRINTER_OUTPUT
# (the file every job on the queue overwrites). The queue is "PDF": a file
# device with the generic PDF driver of cups-filters, 600 dpi.
# Exit status: the command's; 70 when the scheduler does not come up.
set -uo pipefail

if (($# < 3)); then
  echo "usage: $0 BASE A4|Letter COMMAND [ARG...]" >&2
  exit 2
fi
base="$1" paper="$2"
shift 2
case "$paper" in A4 | Letter) ;; *) echo "$0: paper must be A4 or Letter" >&2; exit 2 ;; esac

fail() {
  echo "test printer: $*" >&2
  exit 70
}

ppd_source=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
[ -x /usr/sbin/cupsd ] || fail "cupsd is missing (package cups-daemon)"
[ -r "$ppd_source" ] || fail "$ppd_source is missing (package cups-filters)"

mkdir -p "$base" || fail "cannot create $base"
dir="$(mktemp -d "$(cd "$base" && pwd)/cups.XXXXXX")" || fail "cannot create a folder in $base"
# Filters run as an unprivileged user when the scheduler runs as root: they
# must reach the spool.
chmod 755 "$dir"
socket="$dir/socket"
# A Unix socket's path has room for 107 bytes.
((${#socket} < 100)) || fail "the path $socket is too long for a socket; use a shorter build folder"

cupsd_pid=""
cleanup() {
  local status=$?
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
  fi
  if ((status == 0)); then
    rm -rf "$dir"
  else
    echo "test printer: kept $dir for its logs" >&2
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir -p "$dir/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/log" "$dir/state" "$dir/out"
chmod 755 "$dir/out"

if (($(id -u) == 0)); then
  user_lines=""  # the scheduler refuses root for its children and takes lp
else
  user_lines="User $(id -un)
Group $(id -gn)"
fi

cat >"$dir/cups-files.conf" <<EOF
ServerRoot $dir
StateDir $dir/state
CacheDir $dir/cache
RequestRoot $dir/spool
TempDir $dir/spool/tmp
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
FileDevice Yes
Printcap $dir/state/printcap
$user_lines
EOF

cat >"$dir/cupsd.conf" <<EOF
Listen $socket
Browsing No
LogLevel info
MaxLogSize 0
PreserveJobHistory Yes
PreserveJobFiles No
WebInterface No
PageLogFormat "%j %{job-name}"
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
<Location />
  Order allow,deny
  Allow all
</Location>
EOF

# The driver's own file with the chosen paper as its default, and without
# the printer-language wrapper around the PDF, so the output is a plain PDF.
sed -e '/^\*JCL\(Begin\|ToPDFInterpreter\|End\):/d' -e "s/^\*DefaultPageSize: .*/*DefaultPageSize: $paper/" \
  -e "s/^\*DefaultPageRegion: .*/*DefaultPageRegion: $paper/" \
  -e "s/^\*DefaultImageableArea: .*/*DefaultImageableArea: $paper/" \
  -e "s/^\*DefaultPaperDimension: .*/*DefaultPaperDimension: $paper/" \
  "$ppd_source" >"$dir/ppd/PDF.ppd"

output="$dir/out/page.pdf"
cat >"$dir/printers.conf" <<EOF
<DefaultPrinter PDF>
Info PDF files for the tests
MakeModel Generic PDF Printer
DeviceURI file://$output
State Idle
Accepting Yes
Shared No
</DefaultPrinter>
EOF

setpriv --pdeathsig TERM /usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" \
  >"$dir/log/cupsd.out" 2>&1 &
cupsd_pid=$!

export CUPS_SERVER="$socket"
export OHM_TEST_PRINTER_OUTPUT="$output"
up=""
for _ in $(seq 200); do
  if ! kill -0 "$cupsd_pid" 2>/dev/null; then break; fi
  if lpstat -d 2>/dev/null | grep -q ': PDF$' && lpstat -a PDF 2>/dev/null | grep -q accepting; then
    up=yes
    break
  fi
  sleep 0.1
done
if [ -z "$up" ]; then
  cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null
  fail "the private scheduler did not come up with its PDF queue"
fi

"$@"
