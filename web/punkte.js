// The score of a series: its right answers as a share of a whole series, in
// points of 100 (2 a right answer); what a learning platform records as the
// score (lernplattform.js) and what the teacher's Auswertung shows as the
// best one (auswertung/auswerten.js).
import { Reihe_Richtige } from 'morvelin-regeln';

export const Punkte = (richtige) => Math.round((100 * Math.min(richtige, Reihe_Richtige)) / Reihe_Richtige);
