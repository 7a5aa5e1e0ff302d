/*
 * Converts between Kv, Cv and zeta for a given diameter. ConvertFlowCoefficient brings the given
 * value to Kv and zeta through the helpers, then derives Cv from Kv.
 */
#include "calculators/KvZeta.h"

#include <cmath>

std::optional<double> ZetaFromKv(double kv, double diameterMm)
{
    // Written as a negated comparison so that NaN is rejected too.
    if (!(kv > 0) || !(diameterMm > 0))
        return std::nullopt;
    const double d2 = diameterMm * diameterMm;
    // For example, Kv 10 at 50 mm gives 0.0016 * 6250000 / 100 = 100.
    const double zeta = KvZetaFactor * d2 * d2 / (kv * kv);
    // Extreme inputs can overflow to infinity or underflow to 0.
    return std::isfinite(zeta) && zeta > 0 ? std::optional<double>(zeta) : std::nullopt;
}

std::optional<double> KvFromZeta(double zeta, double diameterMm)
{
    if (!(zeta > 0) || !(diameterMm > 0))
        return std::nullopt;
    const double kv = std::sqrt(KvZetaFactor / zeta) * diameterMm * diameterMm;
    return std::isfinite(kv) && kv > 0 ? std::optional<double>(kv) : std::nullopt;
}

double CvFromKv(double kv)
{
    return kv * KvToCv;
}

double KvFromCv(double cv)
{
    return cv / KvToCv;
}

std::optional<KvZetaResult> ConvertFlowCoefficient(FlowCoefficient given, double value, double diameterMm)
{
    KvZetaResult r;
    switch (given) {
    case FlowCoefficient::Kv:
    case FlowCoefficient::Cv: {
        // A Cv of 11.56 becomes Kv 10; ZetaFromKv then rejects values not above zero.
        r.kv = given == FlowCoefficient::Kv ? value : KvFromCv(value);
        const std::optional<double> zeta = ZetaFromKv(r.kv, diameterMm);
        if (!zeta)
            return std::nullopt;
        r.zeta = *zeta;
        break;
    }
    case FlowCoefficient::Zeta: {
        const std::optional<double> kv = KvFromZeta(value, diameterMm);
        if (!kv)
            return std::nullopt;
        r.zeta = value;
        r.kv = *kv;
        break;
    }
    }
    r.cv = CvFromKv(r.kv);
    if (!std::isfinite(r.cv) || !(r.cv > 0))
        return std::nullopt;
    return r;
}
