// The page in all three engines a school meets, Chromium, Firefox ESR and
// WebKit (Motoren.mjs), each playing every scenario of the table
// (Szenarien.mjs) on the built site, served by the test stand.
import { describe, test, before, after } from 'node:test';
import { Motoren, Motor } from './Motoren.mjs';
import { Stand } from './Pruefstand.mjs';
import { Szenarien } from './Szenarien.mjs';

for (const name of Motoren) {
  describe(name, () => {
    let motor;
    let stand;
    before(async () => {
      motor = await Motor(name);
      stand = await Stand();
    });
    after(async () => {
      await motor?.ende();
      await stand?.schliessen();
    });
    for (const szenario of Szenarien) test(szenario.name, () => szenario.ablauf({ motor, stand }));
  });
}
