// Flattens what only the npm packages can tell into plain TSV files for the
// C++ content builder:
//   words.tsv    word, pinyin with tone marks (one blank between syllables),
//                explanation (backslash escapes for \ TAB LF CR)
//   idioms.txt   one idiom per line
//   radicals.tsv character, radical as written, strokes of the radical
// Everything is sorted by code point, so the output depends on the packages only.
//   node extract.mjs OUTPUT_DIR
import { createRequire } from 'node:module';
import { mkdirSync, readdirSync, readFileSync, writeFileSync, renameSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);
const { pinyin } = require('pinyin-pro');
const idiomPlugin = require('cnchar-idiom');
const radicalPlugin = require('cnchar-radical');

const outDir = process.argv[2];
if (!outDir) {
    console.error('usage: node extract.mjs OUTPUT_DIR');
    process.exit(2);
}
mkdirSync(outDir, { recursive: true });

const here = dirname(fileURLToPath(import.meta.url));
const dataDir = join(here, 'node_modules', 'cnchar-data', 'explanation');

const byCodePoint = (a, b) => (a < b ? -1 : a > b ? 1 : 0);
const escape = (s) => s.replace(/\\/g, '\\\\').replace(/\t/g, '\\t').replace(/\n/g, '\\n').replace(/\r/g, '\\r');

// Writes through a temporary name so an interrupted run never leaves a
// half-written file that looks complete.
function writeText(name, lines) {
    const path = join(outDir, name);
    writeFileSync(path + '.part', lines.length ? lines.join('\n') + '\n' : '');
    renameSync(path + '.part', path);
}

// Headwords are ideographs, with the commas and middle dots of proverbs and
// transliterated names; keys with Latin letters or other symbols are scan errors.
const headword = /^[\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\u{20000}-\u{3ffff}，、·]+$/u;

const explanations = new Map();
let skipped = 0;
for (const file of readdirSync(dataDir).filter((f) => f.endsWith('.json')).sort(byCodePoint)) {
    const entries = JSON.parse(readFileSync(join(dataDir, file), 'utf8'));
    for (const [word, text] of Object.entries(entries)) {
        const explanation = typeof text === 'string' ? text.trim() : '';
        if ([...word].length < 2 || !explanation || !headword.test(word)) {
            ++skipped;
            continue;
        }
        if (!explanations.has(word)) explanations.set(word, explanation);
    }
}

const words = [...explanations.keys()].sort(byCodePoint);
const wordLines = words.map((word) => {
    const syllables = pinyin(word, { type: 'array', toneType: 'symbol', toneSandhi: false });
    return [word, syllables.join(' '), escape(explanations.get(word))].join('\t');
});
writeText('words.tsv', wordLines);

const idioms = [...new Set(idiomPlugin.dict.idiom)].filter((w) => typeof w === 'string' && w).sort(byCodePoint);
writeText('idioms.txt', idioms);

// Each radical's value reads "STROKES:" followed by pairs of a character and
// a letter for its structure.
const radicalLines = [];
const seen = new Set();
for (const [radical, value] of Object.entries(radicalPlugin.dict.radical)) {
    if (radical === '*') continue;
    const match = /^(\d+):(.*)$/su.exec(value);
    if (!match) throw new Error(`unexpected radical data for ${radical}`);
    const characters = [...match[2]].filter((c, i) => i % 2 === 0);
    for (const c of characters) {
        if (seen.has(c)) continue;
        seen.add(c);
        radicalLines.push([c, radical, match[1]].join('\t'));
    }
}
radicalLines.sort(byCodePoint);
writeText('radicals.tsv', radicalLines);

console.log(`extract: ${words.length} words (${skipped} skipped), ${idioms.length} idioms, ${radicalLines.length} radical records`);
