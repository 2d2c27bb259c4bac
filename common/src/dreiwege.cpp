#include "common/dreiwege.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "platform/text.h"
#include "platform/zeilen.h"

namespace kronel {

namespace {

struct Zahlen {
    int b = 0;
    int m = 0;
    int d = 0;
    int rest = 0;  // how many more of the line the result takes

    int ergebnis() const {
        if (m == b) {
            return d;
        }
        if (d == b || m == d) {
            return m;
        }
        return std::max(m, d);
    }
};

// Two independent 64-bit hashes of a line's bytes, eight at a time. Lines are
// told apart by both together: two different lines of a book alike in all 128
// bits are not to be expected, and comparing the bytes of every line at every
// step would cost a merge of a large book most of its time.
struct Fingerabdruck {
    quint64 a = 0;
    quint64 b = 0;
    bool operator==(const Fingerabdruck&) const = default;
};

Fingerabdruck Abdruck(QByteArrayView z) {
    constexpr quint64 kA = 0x9E3779B97F4A7C15ULL;
    constexpr quint64 kB = 0xC2B2AE3D27D4EB4FULL;
    quint64 a = static_cast<quint64>(z.size()) * kA;
    quint64 b = static_cast<quint64>(z.size()) ^ kB;
    const char* p = z.data();
    qsizetype rest = z.size();
    auto mischen = [&](quint64 w) {
        a = (a ^ w) * kA;
        a ^= a >> 29;
        b = (b + w) * kB;
        b ^= b >> 31;
    };
    for (; rest >= 8; rest -= 8, p += 8) {
        quint64 w = 0;
        std::memcpy(&w, p, 8);
        mischen(w);
    }
    if (rest > 0) {
        quint64 w = 0;
        std::memcpy(&w, p, static_cast<size_t>(rest));
        mischen(w ^ (quint64{0xFF} << 56));
    }
    a ^= a >> 33;
    a *= 0xFF51AFD7ED558CCDULL;
    a ^= a >> 33;
    return {a, b};
}

// The lines of the three versions and their counts, open addressing: a book
// of a hundred thousand records is counted three times per merge.
class Zaehltafel {
public:
    explicit Zaehltafel(size_t erwartet) { Anlegen(std::max<size_t>(64, erwartet * 2)); }
    Zahlen& operator[](const Fingerabdruck& f) {
        if (2 * (belegt_ + 1) > plaetze_.size()) {
            Wachsen();
        }
        for (size_t i = f.a & maske_;; i = (i + 1) & maske_) {
            Platz& p = plaetze_[i];
            if (!p.belegt) {
                p.abdruck = f;
                p.belegt = true;
                ++belegt_;
                return p.zahlen;
            }
            if (p.abdruck == f) {
                return p.zahlen;
            }
        }
    }
    template <typename F>
    void fuerAlle(F f) {
        for (Platz& p : plaetze_) {
            if (p.belegt) {
                f(p.zahlen);
            }
        }
    }

private:
    struct Platz {
        Fingerabdruck abdruck;
        Zahlen zahlen;
        bool belegt = false;
    };
    void Anlegen(size_t mindestens) {
        size_t platz = 64;
        while (platz < mindestens) {
            platz *= 2;
        }
        plaetze_.assign(platz, Platz{});
        maske_ = platz - 1;
        belegt_ = 0;
    }
    void Wachsen() {
        std::vector<Platz> alt = std::move(plaetze_);
        Anlegen(alt.size() * 2);
        for (const Platz& p : alt) {
            if (p.belegt) {
                (*this)[p.abdruck] = p.zahlen;
            }
        }
    }
    std::vector<Platz> plaetze_;
    size_t maske_ = 0;
    size_t belegt_ = 0;
};

// New lines of one side, found by their marks; each is paired once.
class Neue {
public:
    void aufnehmen(QByteArrayView zeile,
                   const std::function<QList<QByteArray>(QByteArrayView)>& merkmale) {
        const qsizetype nr = static_cast<qsizetype>(frei_.size());
        frei_.push_back(true);
        for (const QByteArray& m : merkmale(zeile)) {
            nach_[m].append(nr);
        }
    }
    // A new line not yet paired that shares a mark, or -1.
    qsizetype finden(const QList<QByteArray>& marken) const {
        for (const QByteArray& m : marken) {
            const auto it = nach_.constFind(m);
            if (it == nach_.cend()) {
                continue;
            }
            for (const qsizetype nr : *it) {
                if (frei_[static_cast<size_t>(nr)]) {
                    return nr;
                }
            }
        }
        return -1;
    }
    void nehmen(qsizetype nr) { frei_[static_cast<size_t>(nr)] = false; }

private:
    std::vector<bool> frei_;
    QHash<QByteArray, QList<qsizetype>> nach_;
};

using Abdruecke = std::vector<Fingerabdruck>;

Abdruecke AbdrueckeVon(const Zeilenliste& zeilen) {
    Abdruecke a;
    a.reserve(zeilen.size());
    for (const QByteArrayView z : zeilen) {
        a.push_back(Abdruck(z));
    }
    return a;
}

// Lines both sides changed: gone from both, and each side has a new line of
// its own that shares a mark with it.
qsizetype BeideGeaendert(const std::array<const Zeilenliste*, 3>& zeilen,
                         const Abdruecke (&abdruecke)[3], Zaehltafel& zahlen,
                         const std::function<QList<QByteArray>(QByteArrayView)>& merkmale) {
    // Each side's new lines, its copies beyond the others' counted once each.
    // Most lines stand alike in all three and are passed over at once.
    auto neue = [&](int seite, auto ueberschuss) {
        Neue n;
        QHash<QByteArrayView, qsizetype> gezaehlt;
        const Zeilenliste& z = *zeilen[static_cast<size_t>(seite)];
        for (size_t i = 0; i < z.size(); ++i) {
            const qsizetype mehr = ueberschuss(zahlen[abdruecke[seite][i]]);
            if (mehr > 0 && gezaehlt[z[i]]++ < mehr) {
                n.aufnehmen(z[i], merkmale);
            }
        }
        return n;
    };
    Neue neuMein = neue(1, [](const Zahlen& n) { return n.m - std::max(n.b, n.d); });
    Neue neuFremd = neue(2, [](const Zahlen& n) { return n.d - std::max(n.b, n.m); });
    QHash<QByteArrayView, qsizetype> gezaehlt;
    qsizetype doppelt = 0;
    const Zeilenliste& basis = *zeilen[0];
    for (size_t i = 0; i < basis.size(); ++i) {
        const Zahlen& n = zahlen[abdruecke[0][i]];
        const qsizetype weg = std::min(n.b - n.m, n.b - n.d);
        if (weg <= 0 || gezaehlt[basis[i]]++ >= weg) {
            continue;
        }
        const QList<QByteArray> marken = merkmale(basis[i]);
        const qsizetype m = neuMein.finden(marken);
        const qsizetype f = m < 0 ? -1 : neuFremd.finden(marken);
        if (f >= 0) {
            neuMein.nehmen(m);
            neuFremd.nehmen(f);
            ++doppelt;
        }
    }
    return doppelt;
}

// The merge by counting every line, for lines not in step.
DreiwegeErgebnis Zaehlen(const Zeilenliste& basis, const Zeilenliste& mein,
                         const Zeilenliste& fremd,
                         const std::function<QList<QByteArray>(QByteArrayView)>& merkmale) {
    const Abdruecke abdruecke[3] = {AbdrueckeVon(basis), AbdrueckeVon(mein), AbdrueckeVon(fremd)};
    // Most lines stand in all three: about as many different lines as mein has.
    Zaehltafel zahlen(std::max({basis.size(), mein.size(), fremd.size()}) + 64);
    // The three side by side: a line common to them is counted three times
    // while its place in the table is still at hand.
    const size_t laengste = std::max({basis.size(), mein.size(), fremd.size()});
    for (size_t i = 0; i < laengste; ++i) {
        if (i < basis.size()) {
            ++zahlen[abdruecke[0][i]].b;
        }
        if (i < mein.size()) {
            ++zahlen[abdruecke[1][i]].m;
        }
        if (i < fremd.size()) {
            ++zahlen[abdruecke[2][i]].d;
        }
    }
    zahlen.fuerAlle([](Zahlen& z) { z.rest = z.ergebnis(); });

    // This program's lines keep their places first; the other's fill up to
    // the count, so both go side by side again.
    DreiwegeErgebnis e;
    e.meinBleibt.resize(mein.size());
    for (size_t i = 0; i < mein.size(); ++i) {
        Zahlen& n = zahlen[abdruecke[1][i]];
        const bool bleibt = n.rest > 0;
        n.rest -= bleibt ? 1 : 0;
        e.meinBleibt[i] = bleibt;
        e.entfernt += bleibt ? 0 : 1;
    }
    for (size_t i = 0; i < fremd.size(); ++i) {
        Zahlen& n = zahlen[abdruecke[2][i]];
        if (n.rest > 0) {
            --n.rest;
            e.fremdDazu.push_back(static_cast<qsizetype>(i));
            ++e.uebernommen;
        }
    }
    if (merkmale) {
        e.doppelt = BeideGeaendert({&basis, &mein, &fremd}, abdruecke, zahlen, merkmale);
    }
    return e;
}

// The next place from i, j and k on where one line stands in all three, or
// none. The window grows until it covers the rest of the lists.
std::optional<std::array<size_t, 3>> Anker(const Zeilenliste& b, const Zeilenliste& m,
                                           const Zeilenliste& d, size_t i, size_t j, size_t k) {
    const size_t rest = std::max({b.size() - i, m.size() - j, d.size() - k});
    for (size_t breite = 16;; breite *= 2) {
        QHash<QByteArrayView, size_t> inB;
        QHash<QByteArrayView, size_t> inD;
        for (size_t x = std::min(b.size(), i + breite); x-- > i;) {
            inB.insert(b[x], x);  // the first of equal lines wins
        }
        for (size_t z = std::min(d.size(), k + breite); z-- > k;) {
            inD.insert(d[z], z);
        }
        for (size_t y = j; y < std::min(m.size(), j + breite); ++y) {
            const auto x = inB.constFind(m[y]);
            const auto z = inD.constFind(m[y]);
            if (x != inB.cend() && z != inD.cend()) {
                return std::array<size_t, 3>{*x, y, *z};
            }
        }
        if (breite >= rest) {
            return std::nullopt;
        }
    }
}

}  // namespace

DreiwegeErgebnis DreiwegeZusammenfuehren(
    const Zeilenliste& basis, const Zeilenliste& mein, const Zeilenliste& fremd,
    const std::function<QList<QByteArray>(QByteArrayView)>& merkmale) {
    // A line that stands in all three at once is one of its kind in each,
    // and the count of every line rises by one in all three alike: it stays
    // and the rule gives the same for the rest. So the three are walked in
    // step (two versions of a book share almost every line, in the same
    // order), and only the lines out of step are counted.
    DreiwegeErgebnis e;
    e.meinBleibt.assign(mein.size(), true);
    Zeilenliste rest[3];
    std::vector<size_t> restMein;
    std::vector<size_t> restFremd;
    auto zurSeite = [&](size_t bisI, size_t bisJ, size_t bisK, size_t& i, size_t& j, size_t& k) {
        for (; i < bisI; ++i) {
            rest[0].push_back(basis[i]);
        }
        for (; j < bisJ; ++j) {
            rest[1].push_back(mein[j]);
            restMein.push_back(j);
        }
        for (; k < bisK; ++k) {
            rest[2].push_back(fremd[k]);
            restFremd.push_back(k);
        }
    };
    size_t i = 0;
    size_t j = 0;
    size_t k = 0;
    while (i < basis.size() && j < mein.size() && k < fremd.size()) {
        if (basis[i] == mein[j] && mein[j] == fremd[k]) {
            ++i;
            ++j;
            ++k;
            continue;
        }
        const auto anker = Anker(basis, mein, fremd, i, j, k);
        if (!anker) {
            break;
        }
        zurSeite((*anker)[0], (*anker)[1], (*anker)[2], i, j, k);
    }
    zurSeite(basis.size(), mein.size(), fremd.size(), i, j, k);

    const DreiwegeErgebnis r = Zaehlen(rest[0], rest[1], rest[2], merkmale);
    for (size_t n = 0; n < restMein.size(); ++n) {
        e.meinBleibt[restMein[n]] = r.meinBleibt[n];
    }
    for (const qsizetype n : r.fremdDazu) {
        e.fremdDazu.push_back(static_cast<qsizetype>(restFremd[static_cast<size_t>(n)]));
    }
    e.uebernommen = r.uebernommen;
    e.entfernt = r.entfernt;
    e.doppelt = r.doppelt;
    return e;
}

Zeilenliste ZeilenVon(QByteArrayView text) {
    Zeilenliste zeilen;
    ZeilenDurchgehen(text, LetztesZeilenende::SchliesstZeile,
                     [&](QByteArrayView zeile, QByteArrayView) { zeilen.push_back(zeile); });
    return zeilen;
}

void WieGeschrieben(Zeilenliste& zeilen, std::deque<QByteArray>& speicher,
                    const std::function<QString(QByteArrayView)>& lesen) {
    for (QByteArrayView& z : zeilen) {
        const bool ascii = std::all_of(z.begin(), z.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (ascii) {
            continue;
        }
        QByteArray neu = NachCp1252(lesen(z));
        if (neu != z) {
            speicher.push_back(std::move(neu));
            z = speicher.back();
        }
    }
}

bool LetzteZeileGanz(QByteArrayView text) {
    return text.endsWith('\n') || text.endsWith('\r');
}

}  // namespace kronel
