#!/usr/bin/env bash
# ansible-test sanity on the collection, offline. ansible-test runs some tests itself and the others
# (ansible-doc, import, pep8, pylint, runtime-metadata, validate-modules, yamllint) in virtual
# environments it bootstraps from the network; of those, this runs validate-modules, pep8, yamllint
# and ansible-doc with the distribution's packages and ansible-test's own configuration.
# Usage: sanity.sh COLLECTION_DIR (…/ansible_collections/NS/NAME)
set -euo pipefail
cd "$1"
collection=$(basename "$(dirname "$PWD")").$(basename "$PWD")
export ANSIBLE_COLLECTIONS_PATH
ANSIBLE_COLLECTIONS_PATH=$(cd ../../.. && pwd)
at=/usr/lib/python3/dist-packages/ansible_test/_util/controller/sanity
py=/usr/bin/python3
status=0

skip=()
for t in ansible-doc import pep8 pylint runtime-metadata validate-modules yamllint; do
  skip+=(--skip-test "$t")
done
ansible-test sanity --local --python "$($py -c 'import sys; print("%d.%d" % sys.version_info[:2])')" \
  "${skip[@]}" || status=1

version=$(sed -n 's/^version: *//p' galaxy.yml)
validate() { # TYPE FILE... (modules: their argument spec too)
  local type=$1 out
  shift
  out=$(PYTHONPATH="$ANSIBLE_COLLECTIONS_PATH:$at/validate-modules" $py "$at/validate-modules/validate.py" \
    --collection "ansible_collections/${collection/./\/}" --collection-version "$version" \
    --plugin-type "$type" "$@" 2>&1) || status=1
  if [ -n "$out" ]; then
    echo "validate-modules ($type):"
    echo "$out"
    status=1
  fi
}
validate module --arg-spec plugins/modules/*.py
validate inventory plugins/inventory/*.py

pycodestyle --max-line-length 160 --ignore "$(paste -sd, "$at/pep8/current-ignore.txt")" plugins tests ||
  status=1

lint=$({ find plugins -name '*.py'; find . -name '*.yml' -not -path './tests/output/*' | sed 's|^\./||'; } |
  $py "$at/yamllint/yamllinter.py")
if ! $py -c 'import json, sys; sys.exit(1 if json.load(sys.stdin)["messages"] else 0)' <<<"$lint"; then
  echo "yamllint: $lint"
  status=1
fi

for module in plugins/modules/*.py; do
  ansible-doc "$collection.$(basename "$module" .py)" >/dev/null || status=1
done
ansible-doc -t inventory "$collection.projects" >/dev/null || status=1
exit $status
