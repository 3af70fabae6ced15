<?php
// A SCORM activity in the course "Mathe Klasse 1", made as the teacher's
// form would make it: Moodle's default settings, the package uploaded as a
// draft file of the teacher's. Run by PHP's CLI inside the Moodle tree:
//   php anlegen.php <zip> <name> <popup: 0 current window, 1 new window>
// Prints one line of JSON: the activity's ids, for the harness.
define('CLI_SCRIPT', true);
require getcwd() . '/config.php';
require_once($CFG->dirroot . '/course/modlib.php');
require_once($CFG->dirroot . '/mod/scorm/lib.php');
require_once($CFG->dirroot . '/mod/scorm/locallib.php');

[, $zip, $name, $popup] = $argv + [null, null, null, '0'];
if (!$zip || !is_readable($zip) || !$name) {
    fwrite(STDERR, "anlegen.php <zip> <name> <popup 0|1>\n");
    exit(2);
}
global $DB, $USER;
$course = $DB->get_record('course', ['shortname' => 'mathe1'], '*', MUST_EXIST);
// The upload is the teacher's, as through the form.
\core\session\manager::set_user($DB->get_record('user', ['username' => 'lehrerin'], '*', MUST_EXIST));

$entwurf = file_get_unused_draft_itemid();
get_file_storage()->create_file_from_pathname(['component' => 'user', 'filearea' => 'draft',
    'contextid' => context_user::instance($USER->id)->id, 'itemid' => $entwurf,
    'filename' => basename($zip), 'filepath' => '/'], $zip);

// The form's defaults (mod_form.php), each from the site's SCORM settings.
$cfg = get_config('scorm');
$modul = (object) array_merge([
    'modulename' => 'scorm', 'module' => $DB->get_field('modules', 'id', ['name' => 'scorm']),
    'course' => $course->id, 'section' => 1, 'visible' => 1, 'visibleoncoursepage' => 1, 'cmidnumber' => '',
    'groupmode' => 0, 'groupingid' => 0, 'name' => $name,
    'introeditor' => ['text' => '', 'format' => FORMAT_HTML, 'itemid' => 0], 'showdescription' => 0,
    'scormtype' => SCORM_TYPE_LOCAL, 'packagefile' => $entwurf, 'packageurl' => '',
    'updatefreq' => $cfg->updatefreq, 'popup' => (int) $popup, 'width' => $cfg->framewidth, 'height' => $cfg->frameheight,
    'skipview' => $cfg->skipview, 'hidebrowse' => $cfg->hidebrowse, 'displaycoursestructure' => $cfg->displaycoursestructure,
    'hidetoc' => $cfg->hidetoc, 'nav' => $cfg->nav, 'navpositionleft' => $cfg->navpositionleft,
    'navpositiontop' => $cfg->navpositiontop, 'displayattemptstatus' => $cfg->displayattemptstatus,
    'timeopen' => 0, 'timeclose' => 0, 'grademethod' => $cfg->grademethod, 'maxgrade' => $cfg->maxgrade,
    'maxattempt' => $cfg->maxattempt, 'whatgrade' => $cfg->whatgrade, 'forcenewattempt' => $cfg->forcenewattempt,
    'lastattemptlock' => $cfg->lastattemptlock, 'forcecompleted' => $cfg->forcecompleted, 'auto' => $cfg->auto,
    'autocommit' => $cfg->autocommit, 'masteryoverride' => $cfg->masteryoverride, 'completion' => COMPLETION_TRACKING_NONE,
], scorm_get_popup_options_array());
$modul = create_module($modul);

$scorm = $DB->get_record('scorm', ['id' => $modul->instance], '*', MUST_EXIST);
$sco = $DB->get_record_select('scorm_scoes', "scorm = ? AND scormtype = 'sco'", [$scorm->id], '*', MUST_EXIST);
echo json_encode(['cmid' => (int) $modul->coursemodule, 'scorm' => (int) $scorm->id, 'sco' => (int) $sco->id,
    'kontext' => (int) context_module::instance($modul->coursemodule)->id, 'revision' => (int) $scorm->revision,
    'popup' => (int) $scorm->popup, 'version' => $scorm->version]), "\n";
