<?php
// Interactions 0 … bis-1 (cmi.interactions_N.id, as Moodle's SCORM 1.2
// run-time names them) for a child's first attempt at an activity, stored
// through Moodle's own scorm_insert_track, so that the package's next
// answers go to indices no attempt on the site has used: Moodle names each
// element once, site-wide, and a class reaching a new index at once is what
// a case measures. Run by PHP's CLI inside the Moodle tree:
//   php vorbelegen.php <scorm id> <login> <bis>
define('CLI_SCRIPT', true);
require getcwd() . '/config.php';
require_once($CFG->dirroot . '/mod/scorm/locallib.php');

[, $scormid, $login, $bis] = $argv + [null, null, null, null];
global $DB;
$user = $DB->get_record('user', ['username' => $login], '*', MUST_EXIST);
$sco = $DB->get_record_select('scorm_scoes', "scorm = ? AND scormtype = 'sco'", [(int) $scormid], '*', MUST_EXIST);
$attempt = scorm_get_attempt($user->id, (int) $scormid, 1);
for ($n = 0; $n < (int) $bis; $n++) {
    scorm_insert_track($user->id, (int) $scormid, $sco->id, $attempt, "cmi.interactions_$n.id", "vorbelegt_$n");
}
echo "$bis\n";
