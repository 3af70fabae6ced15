// The baseline of the answer step: the same changes to the same markup made
// by plain DOM calls, without the module. It checks the answer, counts, and
// shows the next problem with its picture, ten-block, name and message; it
// has no rewards.
const $ = (id) => document.getElementById(id);
const bilder = new Map();
for (let n = 0; n <= 10; n++) {
  const pfad = `./bilder/${String(n).padStart(2, '0')}_re.bmp`;
  const bytes = new Uint8Array(await (await fetch(pfad)).arrayBuffer());
  let zeichen = '';
  for (let i = 0; i < bytes.length; i += 0x8000) zeichen += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  bilder.set(n, `data:image/bmp;base64,${btoa(zeichen)}`);
}
let bild = 0; let minuend = 0; let subtrahend = 0; let modus = 1; let richtige = 0;
function Aufgabe() {
  if (modus === 1) {
    bild = Math.floor(Math.random() * 11);
    minuend = bild;
    subtrahend = Math.floor(Math.random() * (minuend + 1));
  } else {
    minuend += 10;
  }
  $('Image1').src = bilder.get(bild);
  $('Image1').alt = `${bild} Plättchen`;
  $('Panel1').hidden = minuend < 10;
  $('Lb3').textContent = minuend;
  $('Lb5').textContent = subtrahend;
  $('Edit1').setAttribute('aria-label', `Aufgabe: ${minuend} minus ${subtrahend}`);
}
$('BtStart').addEventListener('click', () => {
  for (const id of ['Label1', 'Label2', 'Label4', 'Lb3', 'Lb4', 'Lb5', 'Lb6', 'Edit2', 'BtStop', 'Edit1']) $(id).hidden = false;
  $('BtStart').hidden = true;
  $('Image1').style.setProperty('--breite', 300);
  $('Image1').style.setProperty('--hoehe', 145);
  $('Label4').textContent = 'Kleine Aufgabe!';
  $('Label2').textContent = 'Große Aufgabe!';
  modus = 1;
  Aufgabe();
  $('Edit1').value = '?';
  $('Edit1').focus();
  $('Edit1').select();
  $('Edit2').value = String(richtige);
});
$('Edit1').addEventListener('keydown', (taste) => {
  if (taste.key !== 'Enter') return;
  taste.preventDefault();
  if (Number($('Edit1').value) !== minuend - subtrahend) {
    $('Edit1').value = '??';
    $('Edit1').select();
    return;
  }
  richtige++;
  $('Edit2').value = String(richtige);
  modus = modus === 1 ? 2 : 1;
  Aufgabe();
  $('Edit1').value = '?';
  $('Edit1').select();
  $('Ansage').textContent = `Richtig! ${richtige} richtig. Aufgabe: ${minuend} minus ${subtrahend}`;
});
document.title = 'Morvelin';
$('Form1').dataset.bereit = '';
