#pragma once
// The share of a part in a whole, as every score, gauge and report of the games shows it.

// The whole part of ((part / whole + 0.005) x 100); 0 when the whole is not above 0.
int AccuracyPercent(double part, double whole);
