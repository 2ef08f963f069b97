#!/usr/bin/env bash
# A print server of the test's own: cupsd on a socket in DIR, its spool,
# logs and state in DIR, and one PDF printer (cups-pdf) whose files go to
# DIR/out. cups-pdf reads its settings from /etc/cups only, so the server
# runs in a mount namespace of its own where DIR/etc-cups stands in for
# /etc/cups; the machine's print system and its default printer are never
# touched.
#   private_cups.sh start DIR   0 when the server and its printer are up;
#                               77 with the reason on stdout when they
#                               cannot be started here
#   private_cups.sh stop DIR
set -u
action=$1
dir=$2

cannot() {
  echo "$1"
  exit 77
}

stop() {
  if [ -f "$dir/cupsd.pid" ]; then
    kill "$(cat "$dir/cupsd.pid")" 2>/dev/null
    rm -f "$dir/cupsd.pid"
  fi
}

if [ "$action" = stop ]; then
  stop
  exit 0
fi

[ "$(id -u)" -eq 0 ] || cannot "the PDF printer (cups-pdf) and a private mount namespace need root"
for program in /usr/sbin/cupsd /usr/sbin/lpadmin /usr/lib/cups/backend/cups-pdf unshare pdfinfo pdftotext; do
  command -v "$program" >/dev/null || cannot "$program is not installed"
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
[ -f "$ppd" ] || cannot "$ppd is not installed"
unshare -m --propagation private true 2>/dev/null || cannot "no mount namespace can be made here"

mkdir -p "$dir"/{spool,cache,state,log,out,etc-cups,tmp}
chmod 755 "$dir"
chmod 1777 "$dir/tmp"  # the filters run as lp
cat > "$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
Browsing Off
WebInterface No
DefaultAuthType None
LogLevel info
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
CONF
cat > "$dir/etc-cups/cups-pdf.conf" <<CONF
Out $dir/out
AnonDirName $dir/out
Spool $dir/tmp
Log $dir/log
CONF

unshare -m --propagation private sh -c \
  "mount --bind '$dir/etc-cups' /etc/cups && exec /usr/sbin/cupsd -f -c '$dir/cupsd.conf' -s '$dir/cups-files.conf'" \
  >"$dir/log/cupsd.out" 2>&1 </dev/null &
echo $! > "$dir/cupsd.pid"

for _ in $(seq 100); do
  [ -S "$dir/cups.sock" ] && break
  sleep 0.1
done
if [ ! -S "$dir/cups.sock" ]; then
  stop
  cannot "cupsd did not start: $(tail -n 3 "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tr '\n' ' ')"
fi
export CUPS_SERVER=$dir/cups.sock
if ! lpadmin -p gzrpdf -E -v cups-pdf:/ -P "$ppd" >"$dir/log/lpadmin.out" 2>&1 ||
   ! lpadmin -d gzrpdf >>"$dir/log/lpadmin.out" 2>&1; then
  stop
  cannot "the PDF printer could not be added: $(tail -n 2 "$dir/log/lpadmin.out" | tr '\n' ' ')"
fi
exit 0
