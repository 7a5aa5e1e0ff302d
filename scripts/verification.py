#!/usr/bin/python3
"""Our engine side by side with the python `fluids` library and IAPWS-97 (`iapws`).

    verification.py generate PIPALON doc/verification.md   writes the document
    verification.py check    PIPALON doc/verification.md   fails when a ratio leaves its band

PIPALON is the program; it is run through its command line (--berechnen, --stoffdaten), so the
numbers compared are the ones the results table shows. Exit status 77 when fluids or iapws is
missing (the test then counts as skipped).
"""
import math
import os
import re
import subprocess
import sys
import tempfile

try:
    import fluids
    from fluids import fittings as ft
    from fluids import flow_meter as fm
    from fluids.friction import friction_factor
    import iapws
    from iapws import IAPWS97
except ImportError as missing:  # pragma: no cover - the test skips
    print("verification needs python3-fluids and python3-iapws:", missing, file=sys.stderr)
    sys.exit(77)

RHO = 998.2          # kg/m³, the main window's water
MU = 1002e-6         # Pa s
NU = MU / RHO
G = 9.80665


def num(text):
    return float(text.strip().replace(",", "."))


def txt(value, digits=6):
    """A number for an input field: decimal comma, enough digits."""
    s = ("%.*g" % (digits, value))
    if "e" in s:
        s = ("%.12f" % value).rstrip("0").rstrip(".")
    return s.replace(".", ",")


def flow_for(velocity, diameter_mm):
    return velocity * math.pi / 4 * (diameter_mm / 1000) ** 2 * 3600


def velocity_of(q, area_m2):
    return q / 3600 / area_m2


def circle(d_mm):
    return math.pi / 4 * (d_mm / 1000) ** 2


class Case:
    """One line for the engine and its reference: `ours` turns the result column into the
    quantity compared, `reference` gives the handbook's value of it."""

    def __init__(self, key, element, fields, q, ours, reference, ref_name, option="", roughness="",
                 branch="", count="1", viscosity=None, note=""):
        self.key, self.element, self.fields, self.q = key, element, fields, q
        self.ours, self.reference, self.ref_name = ours, reference, ref_name
        self.option, self.roughness, self.branch, self.count = option, roughness, branch, count
        self.viscosity = viscosity
        self.note = note

    def line(self):
        f = list(self.fields) + [""] * (4 - len(self.fields))
        visc = txt(self.viscosity * 1e6, 8) if self.viscosity is not None else txt(MU * 1e6)
        cols = [self.element] + f + [self.count, self.option, "Wasser", "flüssig", txt(self.q, 8), txt(RHO),
                                     visc, self.roughness, self.branch]
        return ";".join(cols)


def zeta_from(column, v, count=1.0):
    """The loss coefficient the table's loss in mbar gives at velocity v (m/s)."""
    dp = num(column[23]) * 100 / count
    return dp / (0.5 * RHO * v * v)


def lam_from(column, v, dh_mm, length_m, rho=RHO):
    dp = num(column[23]) * 100
    return dp * (dh_mm / 1000) / (length_m * 0.5 * rho * v * v)


def run_engine(program, lines):
    with tempfile.NamedTemporaryFile("w", suffix=".csv", delete=False, encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
        name = f.name
    try:
        out = subprocess.run([program, "--berechnen", name], capture_output=True)
    finally:
        os.unlink(name)
    text = out.stdout.decode("utf-8-sig")
    rows = [r.split(";") for r in text.split("\r\n") if r]
    refused = {}
    for e in out.stderr.decode("utf-8", "replace").splitlines():
        m = re.match(r"Zeile (\d+): (.*)", e)
        if m and "Hinweis" not in e:
            refused.setdefault(int(m.group(1)), []).append(m.group(2))
    # Columns in the order of the lines calculated.
    columns = []
    if rows:
        for c in range(1, len(rows[0])):
            columns.append([r[c] if c < len(r) else "" for r in rows[:25]])
    return columns, refused, out.stderr.decode("utf-8", "replace")


# --- the cases ---------------------------------------------------------------------------------

def element_cases():
    cases = []
    add = cases.append
    for v in (1.0, 10.0):  # Re about 1e5 and 1e6 in DN 100
        tag = "Re %.0e" % (v * 0.1 / NU)
        d = 100.0
        q = flow_for(v, d)
        fd = lambda re_, dh=d / 1000, k=0.0: friction_factor(Re=re_, eD=k / dh)
        re_ = v * d / 1000 / NU
        # Straight pipes: the friction factor from the loss.
        L = 100.0
        add(Case("1/1 kreisförmig", "kreisförmig", ["100", txt(L)], q,
                 lambda c, v=v: lam_from(c, v, 100, L), lambda re_=re_: friction_factor(Re=re_, eD=0.1 / 100),
                 "friction_factor (Colebrook), k = 0,1 mm", roughness="0,1"))
        b, h = 100.0, 50.0
        a = b * h / 1e6
        dh = 2 * b * h / (b + h)
        vq = velocity_of(q, a)
        add(Case("1/2 rechteckig", "rechteckig", ["100", "50", txt(L)], q,
                 lambda c, vq=vq, dh=dh: lam_from(c, vq, dh, L),
                 lambda vq=vq, dh=dh: friction_factor(Re=vq * dh / 1000 / NU, eD=0.1 / dh),
                 "friction_factor at D_h = 4A/U", roughness="0,1"))
        di = 50.0
        a = circle(d) - circle(di)
        vq = velocity_of(q, a)
        add(Case("1/3 Kreisring", "Kreisring", ["100", "50", txt(L)], q,
                 lambda c, vq=vq: lam_from(c, vq, d - di, L),
                 lambda vq=vq: friction_factor(Re=vq * (d - di) / 1000 / NU, eD=0.1 / (d - di)),
                 "friction_factor at D_h = D - Di", roughness="0,1"))
        bc, hc = 1000.0, 500.0
        qc = q * 100
        a = bc * hc / 1e6
        dhc = 4 * bc * hc / (bc + 2 * hc)
        vq = velocity_of(qc, a)
        add(Case("1/4 Kanal", "Kanal", ["1000", "500", txt(L)], qc,
                 lambda c, vq=vq: lam_from(c, vq, dhc, L),
                 lambda vq=vq: friction_factor(Re=vq * dhc / 1000 / NU, eD=0.1 / dhc),
                 "friction_factor at D_h = 4A/(B + 2H) (open channel)", roughness="0,1"))
        vq = velocity_of(q, 0.01)
        add(Case("1/5 Sonstige Form", "Sonstige Form", ["0,01", "0,4", txt(L)], q,
                 lambda c, vq=vq: lam_from(c, vq, 100, L),
                 lambda vq=vq: friction_factor(Re=vq * 0.1 / NU, eD=0.1 / 100),
                 "friction_factor at D_h = 4A/U", roughness="0,1"))

        def fit(key, element, fields, reference, name, ref_d=d, qq=q, option="", branch="", note="", ours=None,
                count="1"):
            vv = velocity_of(qq, circle(ref_d))
            add(Case(key, element, fields, qq,
                     ours or (lambda c, vv=vv, n=float(count): zeta_from(c, vv, n)), reference, name, option=option,
                     branch=branch, count=count, note=note))

        D = 0.1
        fit("2/1 Kantiger Einlauf", "Kantiger Einlauf", ["100"], lambda: ft.entrance_sharp(), "entrance_sharp (Rennels)")
        fit("2/2 Abgerundeter Einlauf", "Abgerundeter Einlauf", ["100"], lambda: ft.entrance_rounded(D, 0.15 * D),
            "entrance_rounded, r = 0,15 D (Rennels)")
        fit("2/3 Kantiger EL unter Winkel", "Kantiger EL unter Winkel", ["100", "45"],
            lambda: ft.entrance_angled(45), "entrance_angled 45° (Idelchik)")
        fit("2/4 Weit vorstehend kantiger EL", "Weit vorstehend kantiger EL", ["100"],
            lambda: ft.entrance_distance(D, t=0.002), "entrance_distance, t = 2 mm (Rennels)")
        q50 = flow_for(v, 50)
        fit("3/1 Sprungartige Rohrerweiterung", "Sprungartige Rohrerweiterung", ["50", "100"],
            lambda: ft.diffuser_sharp(0.05, 0.1), "diffuser_sharp (Borda-Carnot), to D1", ref_d=50, qq=q50)
        fit("3/2 Allmähliche Rohrerweiterung", "Allmähliche Rohrerweiterung", ["50", "100", "10"],
            lambda re_=v * 0.05 / NU: ft.diffuser_conical(0.05, 0.1, angle=20, Re=re_),
            "diffuser_conical, 20° total angle (Rennels), to D1", ref_d=50, qq=q50)
        fit("3/3 Sprungartige Rohrverengung", "Sprungartige Rohrverengung", ["100", "50"],
            lambda: ft.contraction_sharp(0.1, 0.05), "contraction_sharp (Rennels), to D2", ref_d=50)
        fit("3/4 Allmähliche Rohrverengung", "Allmähliche Rohrverengung", ["100", "50", "10"],
            lambda re_=re_: ft.contraction_conical(0.1, 0.05, angle=20, Re=re_),
            "contraction_conical, 20° total angle (Rennels), to D2", ref_d=50)
        fit("4/1 Kreiskrümmer R/D 2", "Kreiskrümmer", ["50", "100", "90"],
            lambda re_=v * 0.05 / NU: ft.bend_rounded(0.05, 90, rc=0.1, Re=re_), "bend_rounded 90°, R/D 2 (Rennels)",
            ref_d=50, qq=q50)
        fit("4/1 Kreiskrümmer R/D 4", "Kreiskrümmer", ["50", "200", "90"],
            lambda re_=v * 0.05 / NU: ft.bend_rounded(0.05, 90, rc=0.2, Re=re_), "bend_rounded 90°, R/D 4 (Rennels)",
            ref_d=50, qq=q50)
        fit("4/2 Segmentkrümmer", "Segmentkrümmer", ["100", "90"],
            lambda re_=re_: ft.bend_miter(90, Di=D, Re=re_), "bend_miter 90°, one mitre (Rennels)")
        fit("4/3 Graugußkrümmer", "Graugußkrümmer", ["100"],
            lambda re_=re_: ft.bend_rounded(D, 90, rc=D, Re=re_), "bend_rounded 90°, R/D 1 (Rennels)")
        b, h = 50.0, 20.0
        dh = 2 * b * h / (b + h)
        vr = velocity_of(q50, b * h / 1e6)
        add(Case("4/4 Rechteckkrümmer", "Rechteckkrümmer", ["50", "20", "100", "90"], q50,
                 lambda c, vr=vr: zeta_from(c, vr),
                 lambda vr=vr: ft.bend_rounded(dh / 1000, 90, rc=0.1, Re=vr * dh / 1000 / NU),
                 "bend_rounded 90° at D_h, R = 100 mm (Rennels)"))
        fit("4/5 Kniestück, kreisförmig", "Kniestück, kreisförmig", ["100", "45"],
            lambda re_=re_: ft.bend_miter(45, Di=D, Re=re_), "bend_miter 45° (Rennels)")
        fit("4/6 Kniestück, rechteckig", "Kniestück, rechteckig", ["100", "100", "45"],
            lambda re_=re_: ft.bend_miter(45, Di=D, Re=re_), "bend_miter 45° at D_h (Rennels)")
        for key, name in (("5/1", "T-Stück scharfkantig"), ("5/2", "T-Stück kugelförmig"),
                          ("5/3", "T-Stück abgerundet Boden gerade"), ("5/4", "T-Stück kugelfö. Hals abgerundet")):
            fit(key + " " + name, name, ["100"],
                lambda q=q: ft.K_branch_diverging_Crane(D, D, q, q, angle=90),
                "K_branch_diverging_Crane, all flow through the branch")
        for angle, option in ((45, "45 Grad"), (90, "90 Grad")):
            fit("5/5 Abzweigstück Stromtrennung %d°, Durchgang" % angle, "Abzweigstück Stromtrennung", ["100"],
                lambda q=q, a=angle: ft.K_run_diverging_Crane(D, D, q / 2, q / 2, angle=a),
                "K_run_diverging_Crane, half the flow to the branch", option=option, branch=txt(q / 2, 8))
            fit("5/6 Abzweigstück Stromvereinigung %d°, Durchgang" % angle, "Abzweigstück Stromvereinigung", ["100"],
                lambda q=q, a=angle: ft.K_run_converging_Crane(D, D, q / 2, q / 2, angle=a),
                "K_run_converging_Crane, half the flow from the branch", option=option, branch=txt(q / 2, 8))
        fit("5/7 Hosenrohr gerade", "Hosenrohr gerade", ["100", "45"], None, "")
        fit("5/8 Hosenrohr gekrümmt", "Hosenrohr gekrümmt", ["100", "100"], None, "")
        fit("6/1 Wellrohrkompensator", "Wellrohrkompensator", ["100", "3"], None, "")
        fit("6/2 Lyrabogen", "Lyrabogen", ["100"], None, "")
        fit("6/3 U-Bogen", "U-Bogen", ["100", "200"],
            lambda re_=re_: ft.bend_rounded(D, 180, rc=D, Re=re_), "bend_rounded 180°, R/D 1 (Rennels)")
        fit("7/1 Geradsitzventil", "Geradsitzventil", ["100"], lambda: ft.K_globe_valve_Crane(D, D),
            "K_globe_valve_Crane")
        fit("7/2 Schrägsitzventil", "Schrägsitzventil", ["100"], lambda: ft.K_angle_valve_Crane(D, D, style=0),
            "K_angle_valve_Crane style 0 (Y pattern)")
        fit("7/3 Eckventil", "Eckventil", ["100"], lambda: ft.K_angle_valve_Crane(D, D, style=1),
            "K_angle_valve_Crane style 1")
        fit("7/4 Schieber", "Schieber", ["100", "50"], None, "")
        fit("7/5 Hahn", "Hahn", ["100", "30"], None, "")
        fit("7/6 Klappe", "Klappe", ["100", "30"], None, "")
        fit("8/1 Rückschlagventil, Geradsitz", "Rückschlagventil, Geradsitz", ["100"],
            lambda: ft.K_lift_check_valve_Crane(D, D, angled=False), "K_lift_check_valve_Crane, straight")
        fit("8/2 Rückschlagventil, Schrägsitz", "Rückschlagventil, Schrägsitz", ["100"],
            lambda: ft.K_lift_check_valve_Crane(D, D, angled=True), "K_lift_check_valve_Crane, angled")
        fit("8/3 Rückschlagklappe", "Rückschlagklappe", ["100"], lambda: ft.K_swing_check_valve_Crane(D, angled=True),
            "K_swing_check_valve_Crane")

        def meter(kind, do=0.05, q=q, v=v):
            """The permanent loss of a meter by ISO 5167 for this flow, as a coefficient of the pipe."""
            mdot = q / 3600 * RHO
            beta = do / D
            if kind == "ISO 5167 orifice":
                C = fm.C_Reader_Harris_Gallagher(D, do, RHO, MU, mdot, taps="flange")
            elif kind == "ISA 1932 nozzle":
                C = fm.C_ISA_1932_nozzle(D, do, RHO, MU, mdot)
            else:
                C = fm.C_venturi_nozzle(D, do)
            dp_meter = (mdot * math.sqrt(1 - beta ** 4) / (C * math.pi / 4 * do * do)) ** 2 / (2 * RHO)
            P1 = 1e6
            if kind == "venturi nozzle":
                dp = fm.dP_venturi_tube(D, do, P1, P1 - dp_meter)
            else:
                dp = fm.differential_pressure_meter_dP(D, do, P1, P1 - dp_meter, C=C, meter_type=kind)
            return dp / (0.5 * RHO * v * v)

        fit("9/1 Normblende", "Normblende", ["100", "50"], lambda: meter("ISO 5167 orifice"),
            "permanent loss, ISO 5167 orifice (differential_pressure_meter_dP), β = 0,5")
        fit("9/2 Normdüse", "Normdüse", ["100", "50"], lambda: meter("ISA 1932 nozzle"),
            "permanent loss, ISA 1932 nozzle, β = 0,5")
        fit("9/3 Normventuridüse", "Normventuridüse", ["100", "50"], lambda: meter("venturi nozzle"),
            "permanent loss of a venturi tube (dP_venturi_tube), β = 0,5")
        add(Case("10/1 Höhenunterschied", "Höhenunterschied", ["10"], q,
                 lambda c: num(c[23]) * 100, lambda: RHO * G * 10, "ρ·g·H, g = 9,80665 m/s²"))
        fit("10/2 Zeta-Wert", "Zeta-Wert", ["100", "2"], lambda: 2.0, "ζ as given")
        for c in cases[-46:]:
            if not c.key.endswith(")"):
                c.key += " (%s)" % tag
    return cases


def friction_cases():
    """Straight circular pipe D = 100 mm at v = 1 m/s, the Reynolds number set by the viscosity."""
    cases = []
    v, d = 1.0, 100.0
    q = flow_for(v, d)
    for rel in (0.0, 1e-4, 1e-3, 0.01, 0.05):
        k_mm = rel * d
        for re_ in (10, 100, 1000, 2000, 4000, 1e4, 1e5, 1e6, 1e7, 1e8):
            nu = v * d / 1000 / re_
            lam = 64 / re_ if re_ < 2320 else friction_factor(Re=re_, eD=rel)
            # Keeps the table's loss in mbar between about 100 and 9999: enough digits, no exponent.
            L = max(0.01, min(10000.0, 2000 * 100 / (lam / 0.1 * 0.5 * RHO * v * v)))
            L = float("%.3g" % L)
            key = "k/D %s" % (("%g" % rel).replace(".", ","))
            ref = (lambda re_=re_: 64 / re_) if re_ < 2320 else (lambda re_=re_, rel=rel: friction_factor(Re=re_, eD=rel))
            name = "64/Re" if re_ < 2320 else "friction_factor (Colebrook)"
            c = Case(key, "kreisförmig", ["100", txt(L)], q, lambda col, L=L: lam_from(col, v, d, L), ref, name,
                     roughness=txt(k_mm), viscosity=nu * RHO)
            c.re = re_
            cases.append(c)
    return cases


def property_rows(program, table):
    out = subprocess.run([program, "--stoffdaten", table], capture_output=True, check=True)
    lines = out.stdout.decode("utf-8-sig").split("\r\n")[1:]
    return [[num(x) for x in l.split(";")] for l in lines if l]


# --- comparing ---------------------------------------------------------------------------------

def collect(program):
    results = []  # (section, key, reference name, ratios, note, values)
    cases = element_cases()
    columns, refused, _ = run_engine(program, [c.line() for c in cases])
    it = iter(columns)
    by_key = {}
    for i, c in enumerate(cases, start=1):
        if i in refused:
            by_key.setdefault(c.key.split(" (Re")[0], {"ref": c.ref_name, "ratios": [], "ours": [], "refused": refused[i]})
            continue
        col = next(it)
        ours = c.ours(col)
        entry = by_key.setdefault(c.key.split(" (Re")[0], {"ref": c.ref_name, "ratios": [], "ours": [], "refs": []})
        entry["ours"].append(ours)
        if c.reference is not None:
            r = c.reference()
            entry.setdefault("refs", []).append(r)
            if r > 0:
                entry["ratios"].append(ours / r)
            else:
                entry.setdefault("refused", []).append("reference 0 (ours %s)" % fmt(ours))
    for key, e in by_key.items():
        results.append(("elements", key, e))

    fcases = friction_cases()
    columns, refused, _ = run_engine(program, [c.line() for c in fcases])
    it = iter(columns)
    groups = {}
    for i, c in enumerate(fcases, start=1):
        g = groups.setdefault(c.key, {"ref": "64/Re (laminar), friction_factor (Colebrook) from Re 2320",
                                      "ratios": [], "ours": [], "res": [], "refused": []})
        if i in refused:
            g["refused"].append("Re %g: %s" % (c.re, " ".join(refused[i])))
            continue
        col = next(it)
        ours = c.ours(col)
        g["ratios"].append(ours / c.reference())
        g["res"].append((c.re, ours / c.reference()))
    for key, g in groups.items():
        results.append(("friction", key, g))

    water = property_rows(program, "wasser")
    rho_r, mu_r = [], []
    for t, rho, mu in water:
        T = t + 273.15
        ref = IAPWS97(T=T, P=0.101325) if t < 100 else IAPWS97(T=T, x=0)
        rho_r.append(rho / ref.rho)
        mu_r.append(mu * 1e-6 / ref.mu)
    results.append(("properties", "Wasser, Dichte (0 bis 300 °C)",
                    {"ref": "IAPWS97 at 1,01325 bar, saturated liquid from 100 °C", "ratios": rho_r}))
    results.append(("properties", "Wasser, Viskosität (0 bis 300 °C)",
                    {"ref": "IAPWS97 (IAPWS 2008 viscosity)", "ratios": mu_r}))
    steam = property_rows(program, "sattdampf")
    p_r, rho_r, mu_r = [], [], []
    for t, p, rho, mu in steam:
        ref = IAPWS97(T=max(t, 0.01) + 273.15, x=1)
        p_r.append(p / 1000 / (ref.P * 10))
        rho_r.append(rho / ref.rho)
        mu_r.append(mu * 1e-6 / ref.mu)
    results.append(("properties", "Sattdampf, Druck (0 bis 300 °C)", {"ref": "IAPWS97 saturation pressure", "ratios": p_r}))
    results.append(("properties", "Sattdampf, Dichte", {"ref": "IAPWS97 saturated vapour", "ratios": rho_r}))
    results.append(("properties", "Sattdampf, Viskosität", {"ref": "IAPWS97 saturated vapour", "ratios": mu_r}))
    return results


def band_of(ratios):
    lo, hi = min(ratios), max(ratios)
    return math.floor(lo * 0.98 * 1000) / 1000, math.ceil(hi * 1.02 * 1000) / 1000


def verdict(ratios):
    lo, hi = min(ratios), max(ratios)
    if lo >= 0.97 and hi <= 1.03:
        return "agrees (within 3 %)"
    if lo >= 0.9 and hi <= 1.1:
        return "agrees within 10 %"
    if lo >= 0.67 and hi <= 1.5:
        return "differs moderately: another correlation or source"
    return "differs strongly from the reference"


def fmt(x):
    return ("%.3f" % x).replace(".", ",")


NOTES = {
    "2/4 Weit vorstehend kantiger EL": "the design's 3,0 for a sharp re-entrant inlet is three to four times the "
                                       "handbooks' values (Idelchik 1,0, Rennels 0,77 for a thin wall)",
    "3/4 Allmähliche Rohrverengung": "the design uses a fixed 0,05 for every angle",
    "4/2 Segmentkrümmer": "the reference is a single mitre; a bend of several segments loses less",
    "5/1 T-Stück scharfkantig": "the design's tee coefficients are per shape; fluids knows only Crane's tee",
    "5/2 T-Stück kugelförmig": "as 5/1",
    "5/3 T-Stück abgerundet Boden gerade": "as 5/1",
    "5/4 T-Stück kugelfö. Hals abgerundet": "as 5/1",
    "8/1 Rückschlagventil, Geradsitz": "Crane's straight lift check valve (600 fT) is a narrower design",
    "8/2 Rückschlagventil, Schrägsitz": "Crane's angled lift check valve (55 fT) is much more open",
    "9/3 Normventuridüse": "the reference is the permanent loss of a venturi nozzle by ISO 5167; the design's "
                           "table is for the full venturi with diffuser",
    "10/1 Höhenunterschied": "the design's g = 9,81 m/s²",
}


def generate(program, doc):
    results = collect(program)
    out = ["# Verification of the calculator against python `fluids` and IAPWS-97", "",
           "Generated by `scripts/verification.py generate` (fluids %s, iapws %s): the engine runs through "
           "`pipalon --berechnen` and `pipalon --stoffdaten`, so the values compared are those the results "
           "table shows. Each ratio is ours divided by the reference. The band is the range the check "
           "(`ctest -R pipalon.verification`) allows: the ratios found, widened by 2 %%; a change of a "
           "coefficient or of the engine that moves a ratio out of it fails the test. The design's "
           "coefficients are kept as designed even where a handbook differs." % (fluids.__version__, iapws.__version__),
           ""]
    summary = {"agrees": 0, "moderate": 0, "strong": 0, "none": 0}
    sections = [("elements", "## The 44 elements at DN 100 (Re about 1e5 and 1e6), water 998,2 kg/m³, 1002e-6 Pa s",
                 "Straight pipes compare the friction factor (k = 0,1 mm), fittings the loss coefficient at the "
                 "velocity named."),
                ("friction", "## Friction factor of the circular pipe, Re 10 to 1e8, k/D 0 to 0,05",
                 "D = 100 mm at 1 m/s, the Reynolds number set by the viscosity; Re 10, 100, 1000, 2000, 4000, "
                 "1e4, 1e5, 1e6, 1e7, 1e8."),
                ("properties", "## Water and saturated steam", "The property tables of the water and saturated "
                 "steam dialogs against IAPWS-97.")]
    for section, title, text in sections:
        out += [title, "", text, "", "| Case | Reference | Ratio | Band | Verdict |", "|---|---|---|---|---|"]
        for sec, key, e in results:
            if sec != section:
                continue
            note = NOTES.get(key, "")
            if not e["ratios"]:
                why = "; ".join(e.get("refused", [])) if e.get("refused") else ""
                ours = ", ".join(fmt(x) for x in e.get("ours", []))
                out.append("| %s | none in fluids | – | – | no reference (ours: ζ %s)%s |"
                           % (key, ours, ("; refused: " + why) if why else ""))
                summary["none"] += 1
                continue
            lo, hi = band_of(e["ratios"])
            v = verdict(e["ratios"])
            summary["agrees" if v.startswith("agrees") else "moderate" if "moderately" in v else "strong"] += 1
            extra = ""
            if section == "friction":
                worst = max(e["res"], key=lambda t: abs(math.log(t[1])))
                extra = "; largest at Re %g" % worst[0]
                if e.get("refused"):
                    extra += "; refused: " + "; ".join(e["refused"])
            out.append("| %s | %s | %s … %s | %s … %s | %s%s%s |" % (
                key, e["ref"], fmt(min(e["ratios"])), fmt(max(e["ratios"])), fmt(lo), fmt(hi), v,
                ("; " + note) if note else "", extra))
        out.append("")
    out.insert(4, "Summary: %d comparisons agree within 10 %%, %d differ moderately, %d strongly, %d have no "
                  "reference function in fluids." % (summary["agrees"], summary["moderate"], summary["strong"],
                                                    summary["none"]))
    out.insert(5, "")
    with open(doc, "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    print("\n".join(out[4:5]))


def check(program, doc):
    bands = {}
    with open(doc, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"\| (.+?) \| .*? \| [-\d,]+ … [-\d,]+ \| ([-\d,]+) … ([-\d,]+) \|", line)
            if m:
                bands[m.group(1)] = (num(m.group(2)), num(m.group(3)))
    failures = []
    seen = 0
    for sec, key, e in collect(program):
        if not e["ratios"]:
            continue
        if key not in bands:
            failures.append("%s: not in the document" % key)
            continue
        seen += 1
        lo, hi = bands[key]
        for r in e["ratios"]:
            if not (lo <= r <= hi):
                failures.append("%s: ratio %.4f outside %.3f … %.3f" % (key, r, lo, hi))
    if seen != len(bands):
        failures.append("the document has %d bands, the run %d" % (len(bands), seen))
    for f_ in failures:
        print(f_, file=sys.stderr)
    print("%d comparisons, %d failures" % (seen, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[1] not in ("generate", "check"):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    if sys.argv[1] == "generate":
        generate(sys.argv[2], sys.argv[3])
    else:
        sys.exit(check(sys.argv[2], sys.argv[3]))
