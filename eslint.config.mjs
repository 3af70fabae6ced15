// The JavaScript that ships and that tests it: the page and its service
// worker (browser), the tests, benchmarks and tools (node), checked by
// ESLint's recommended rules, and by a few that catch what bites here.
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    languageOptions: { ecmaVersion: 2022, sourceType: 'module' },
    rules: {
      'no-unused-vars': ['error', { args: 'after-used', caughtErrors: 'none' }],
      eqeqeq: 'error',
      'no-var': 'error',
      'prefer-const': 'error',
    },
  },
  { files: ['web/seite.js', 'web/lernplattform.js', 'web/aufgabenkennung.js', 'web/punkte.js', 'web/versuch.js', 'web/laufzeit.js', 'web/geraet.js', 'web/streuwert.js', 'web/auswertung/*.js'], languageOptions: { globals: globals.browser } },
  // The page's first script runs inline, as a classic script.
  { files: ['web/vorab.js'], languageOptions: { sourceType: 'script', globals: globals.browser } },
  { files: ['web/sw.js'], languageOptions: { sourceType: 'script', globals: globals.serviceworker } },
  { files: ['tests/**/*.mjs', 'bench/**/*.mjs', 'tools/**/*.mjs', 'eslint.config.mjs'], languageOptions: { globals: { ...globals.node, ...globals.browser } } },
  { files: ['bench/web_schlicht.js'], languageOptions: { globals: globals.browser } },
  { ignores: ['build*/', 'node_modules/', 'tests/web/pakete/'] },
];
