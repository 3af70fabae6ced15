<?php
// What Moodle's cache of SCORM element names (mod_scorm/elements, which
// scorm_get_elementid asks before it makes a name) holds for some names,
// against mdl_scorm_element: a name the cache holds as missing (null) while
// the table has it is made again at every first write of it to an attempt,
// and each time fails on mdl_scorelem_ele_uix. Looks only: a name the cache
// does not hold is not loaded into it. Run by PHP's CLI inside the Moodle
// tree:
//   php elemente.php <element> …
// Prints one line of JSON: { element: { tabelle: id or null, zwischenspeicher: "id", null or "none" } }.
define('CLI_SCRIPT', true);
require getcwd() . '/config.php';

global $DB;
$cache = cache::make('mod_scorm', 'elements');
$ergebnis = [];
foreach (array_slice($argv, 1) as $name) {
    $id = $DB->get_field('scorm_element', 'id', ['element' => $name]);
    $gehalten = $cache->has($name);
    $ergebnis[$name] = ['tabelle' => $id === false ? null : (int) $id,
        'zwischenspeicher' => $gehalten ? $cache->get($name) : 'none'];
}
echo json_encode($ergebnis), "\n";
