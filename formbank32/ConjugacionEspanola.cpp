#include "formbank32/ConjugacionEspanola.h"

#include <algorithm>

#include "common/CaracteresEspanoles.h"
#include "formbank32/Codigos.h"
#include "formbank32/Ortografia.h"

namespace parlino::formbank {

namespace {

struct Raiz {
  std::string r;  // the stem
  std::string a;  // before the last vowel
  char v = 0;     // the last vowel (0: none)
  std::string b;  // after it
};

// The stem around its last sounding vowel: the u of gue, gui, que, qui is
// silent, so seguir splits as s-e-gu.
Raiz Partir(std::string_view infinitivo, std::string_view raiz) {
  Raiz r;
  r.r = std::string(raiz);
  for (int i = static_cast<int>(raiz.size()) - 1; i >= 0; --i) {
    char c = infinitivo[i];
    if (!EsVocal(c) || EsUMuda(infinitivo, static_cast<size_t>(i))) continue;
    r.a = std::string(raiz.substr(0, i));
    r.v = c;
    r.b = std::string(raiz.substr(i + 1));
    return r;
  }
  r.a = r.r;
  return r;
}

bool EsVocalDeRaiz(std::string_view s) {
  if (s.empty()) return false;
  char c = s.back();
  if (c == 'u' && s.size() >= 2 && (s[s.size() - 2] == 'g' || s[s.size() - 2] == 'q')) return false;
  return c == 'a' || c == 'e' || c == 'o' || c == 'u' || c == kUDieresis;
}

// Stem and ending joined with the spelling rules: busc-é = busqué,
// venc-o = venzo, le-ió = leyó, le-iste = leíste, tañ-ió = tañó.
std::string Unir(std::string s, std::string t, int grupo) {
  if (t.empty()) return s;
  char e0 = t[0];
  if (grupo == kGrupoAr && (e0 == 'e' || e0 == kEAguda)) {
    if (s.ends_with("gu")) {
      s.back() = kUDieresis;
    } else if (s.ends_with('c')) {
      s.back() = 'q';
      s += 'u';
    } else if (s.ends_with('g')) {
      s += 'u';
    } else if (s.ends_with('z')) {
      s.back() = 'c';
    }
  } else if (grupo != kGrupoAr && (e0 == 'a' || e0 == kAAguda || e0 == 'o' || e0 == kOAguda)) {
    if (s.ends_with("gu")) {
      s.pop_back();
    } else if (s.ends_with("qu")) {
      s.pop_back();
      s.back() = 'c';
    } else if (s.ends_with('c')) {
      s.back() = 'z';
    } else if (s.ends_with('g')) {
      s.back() = 'j';
    }
  }
  if (e0 == 'i') {
    bool seguidaDeVocal = t.size() > 1 && EsVocal(t[1]);
    if (seguidaDeVocal) {
      if (s.ends_with(kEnye) || s.ends_with("ll")) {
        t.erase(0, 1);
      } else if (EsVocalDeRaiz(s)) {
        t[0] = 'y';
      }
    } else if (!s.empty() && (s.back() == 'a' || s.back() == 'e' || s.back() == 'o')) {
      t[0] = kIAguda;
    }
  }
  return s + t;
}

std::string Pulir(std::string forma) {
  for (size_t i = 0; i + 1 < forma.size(); ++i) {
    if (forma[i] == kUDieresis && forma[i + 1] == 'y') forma[i] = 'u';
  }
  return NormalizarMonosilabo(std::move(forma));
}

bool EsTilde(char c) {
  return c == kAAguda || c == kEAguda || c == kIAguda || c == kOAguda || c == kUAguda;
}

// Whether `forma` surely has two syllables or more: two of a, e, i, o
// (accented or not: always vowels) with a consonant between them that is
// neither h (ah� is one group across it) nor u, �, � or y (which may be
// vowels). False says nothing.
bool TieneDosSilabas(std::string_view forma) {
  bool vocal = false;
  bool consonante = false;
  for (const char c : forma) {
    switch (c) {
      case 'a': case 'e': case 'i': case 'o': case kAAguda: case kEAguda: case kIAguda: case kOAguda:
        if (vocal && consonante) return true;
        vocal = true;
        consonante = false;
        break;
      case 'h': case 'u': case kUAguda: case kUDieresis: case 'y':
        break;
      default:
        consonante = true;
    }
  }
  return false;
}

// Pulir in place. Only a form with a diaeresis or an accent can change, and
// of those only a one-syllable form loses its accent: most forms are left as
// they are without counting their syllables, since every verb a text brings
// is conjugated whole.
void PulirEnSitio(std::string& forma) {
  bool dieresis = false;
  bool tilde = false;
  for (const char c : forma) {
    dieresis = dieresis || c == kUDieresis;
    tilde = tilde || EsTilde(c);
  }
  if (!dieresis && !tilde) return;
  if (!tilde || TieneDosSilabas(forma)) {
    for (size_t i = 0; i + 1 < forma.size(); ++i) {
      if (forma[i] == kUDieresis && forma[i + 1] == 'y') forma[i] = 'u';
    }
    return;
  }
  forma = Pulir(std::move(forma));
}

}  // namespace

const std::string& ParadigmaEspanol::Forma(int tiempo, int persona) const {
  static const std::string vacio;
  if (tiempo == kInfinitivo) return infinitivo;
  if (tiempo == kParticipio) return participio;
  if (tiempo == kGerundio) return gerundio;
  if (tiempo < 1 || tiempo > 9 || persona < 1 || persona > 6) return vacio;
  return simples[tiempo][persona];
}

ConjugadorEspanol::ConjugadorEspanol(const TablasDeConjugacion& tablas) : tablas_(tablas) {
  for (int c = 0; c < kClases; ++c) {
    const ModeloEspanol* m = tablas.Modelo(c);
    if (!m) continue;
    for (const std::string& t : m->derivar) derivaciones_.push_back({t, c});
  }
  // Longest ending first, so that deshacer is hacer and not conocer.
  std::stable_sort(derivaciones_.begin(), derivaciones_.end(),
                   [](const Derivacion& x, const Derivacion& y) {
                     return x.terminacion.size() > y.terminacion.size();
                   });
  haber_ = ConjugarConClase("haber", 56);
}

int ConjugadorEspanol::GrupoDe(std::string_view inf) {
  if (inf.size() < 2) return 0;
  std::string_view fin = inf.substr(inf.size() - 2);
  if (fin == "ar") return kGrupoAr;
  if (fin == "er") return kGrupoEr;
  if (fin == "ir" || fin == "\xEDr") return kGrupoIr;
  return 0;
}

int ConjugadorEspanol::Clasificar(std::string_view infinitivo) const {
  if (infinitivo.size() >= 4 && infinitivo.ends_with("se") &&
      GrupoDe(infinitivo.substr(0, infinitivo.size() - 2)) != 0) {
    infinitivo.remove_suffix(2);  // ponerse: poner
  }
  auto it = tablas_.ClasesDeVerbos().find(std::string(infinitivo));
  if (it != tablas_.ClasesDeVerbos().end()) return it->second;
  for (const Derivacion& d : derivaciones_) {
    if (!infinitivo.ends_with(d.terminacion)) continue;
    const ModeloEspanol* m = tablas_.Modelo(d.clase);
    bool excluido = false;
    for (const std::string& e : m->excepto) excluido = excluido || infinitivo.ends_with(e);
    if (!excluido) return d.clase;
  }
  return 0;
}

int ConjugadorEspanol::ClaseEfectiva(std::string_view infinitivo, int clase, bool hiato) const {
  const ModeloEspanol* m = tablas_.Modelo(clase);
  if (clase != 0 && m && (m->modelo.empty() || infinitivo.ends_with(m->modelo))) return clase;
  int c = Clasificar(infinitivo);
  if (c == 0 && hiato && (infinitivo.ends_with("iar") || infinitivo.ends_with("uar"))) return 9;
  return c;
}

ParadigmaEspanol ConjugadorEspanol::Conjugar(std::string_view infinitivo, int clase, bool hiato) const {
  return ConjugarConClase(infinitivo, ClaseEfectiva(infinitivo, clase, hiato));
}

ParadigmaEspanol ConjugadorEspanol::ConjugarConClase(std::string_view inf, int clase) const {
  ParadigmaEspanol p;
  int grupo = GrupoDe(inf);
  if (grupo == 0 || inf.size() > 50) return p;
  for (char c : inf) {
    if (!EsLetraEspanola(c)) return p;
  }
  const ModeloEspanol* m = tablas_.Modelo(clase);
  if (!m || (!m->modelo.empty() && !inf.ends_with(m->modelo))) {
    clase = 0;
    m = tablas_.Modelo(0);
  }
  if (!m) return p;
  p.valido = true;
  p.infinitivo = std::string(inf);
  p.clase = clase;
  std::string prefijo = m->modelo.empty() ? "" : std::string(inf.substr(0, inf.size() - m->modelo.size()));
  Raiz raiz = Partir(inf, inf.substr(0, inf.size() - 2));

  auto plantilla = [&](int slot) -> const Plantilla* {
    if (!prefijo.empty()) {
      auto it = m->formasConPrefijo.find(slot);
      if (it != m->formasConPrefijo.end()) return &it->second;
    }
    auto it = m->formas.find(slot);
    return it == m->formas.end() ? nullptr : &it->second;
  };
  auto terminacion = [&](int slot) -> const std::string& {
    static const std::string ninguna;
    const std::string* t = tablas_.Terminacion(grupo, slot);
    return t ? *t : ninguna;
  };
  auto expandir = [&](const Plantilla& pl) {
    std::string s;
    for (size_t i = 0; i < pl.raiz.size(); ++i) {
      char c = pl.raiz[i];
      switch (c) {
        case 'R': s += raiz.r; break;
        case 'C': s += raiz.r.substr(0, raiz.r.empty() ? 0 : raiz.r.size() - 1); break;
        case 'A': s += raiz.a; break;
        case 'V': if (raiz.v) s += raiz.v; break;
        case 'W': if (raiz.v) s += AccentVowel(raiz.v); break;
        case 'B': s += raiz.b; break;
        default:
          // avergonzar: avergüenzo; the u the change puts after g keeps its sound.
          if (c == 'u' && i > 0 && pl.raiz[i - 1] == 'A' && s.ends_with('g') &&
              i + 1 < pl.raiz.size() && pl.raiz[i + 1] == 'e') {
            s += kUDieresis;
          } else {
            s += c;
          }
      }
    }
    return s;
  };
  // One form of a slot with a regular ending; Regular templates and absent
  // ones give the regular form.
  auto forma = [&](int slot) -> std::string {
    const Plantilla* pl = plantilla(slot);
    const std::string& fin = terminacion(slot);
    if (!pl || pl->tipo == Plantilla::Tipo::Regular) return Unir(raiz.r, fin, grupo);
    if (pl->tipo == Plantilla::Tipo::Ninguna) return "";
    std::string s = expandir(*pl);
    if (pl->conTerminacion) {
      std::string t = pl->terminacion.empty() ? fin : pl->terminacion;
      s = pl->terminaEnRaiz ? Unir(s, t, grupo) : s + t;
    }
    return pl->deModelo ? AnteponerPrefijo(prefijo, s) : s;
  };

  for (int t : {1, 2, 3, 6}) {
    for (int persona = 1; persona <= 6; ++persona) p.simples[t][persona] = forma(SlotDe(t, persona));
  }
  p.participio = forma(kSlotParticipio);
  p.gerundio = forma(kSlotGerundio);

  // Future and conditional on the future stem.
  std::string futuro;
  const Plantilla* pf = plantilla(kSlotFuturo);
  bool sinFuturo = pf && pf->tipo == Plantilla::Tipo::Ninguna;
  if (!pf || pf->tipo == Plantilla::Tipo::Regular) {
    futuro = QuitarTildes(inf);
  } else if (!sinFuturo) {
    futuro = pf->deModelo ? prefijo + expandir(*pf) : expandir(*pf);
  }
  for (int persona = 1; persona <= 6; ++persona) {
    for (int t : {4, 5}) {
      const std::string* fin = tablas_.Terminacion(kGrupoComun, SlotDe(t, persona));
      p.simples[t][persona] = sinFuturo || !fin ? "" : futuro + *fin;
    }
  }

  // Imperfect subjunctive on the preterite's third plural: cantaron ->
  // cantara, cantáramos, cantase.
  const std::string& t6 = p.simples[3][6];
  if (t6.size() > 3 && t6.ends_with("ron")) {
    std::string base = t6.substr(0, t6.size() - 3);
    std::string acentuada = AcentuarUltimaVocal(base);
    static const char* ra[] = {"", "ra", "ras", "ra", "ramos", "rais", "ran"};
    static const char* se[] = {"", "se", "ses", "se", "semos", "seis", "sen"};
    for (int persona = 1; persona <= 6; ++persona) {
      const std::string& b = persona == 4 ? acentuada : base;
      p.simples[7][persona] = b + ra[persona];
      p.simples[8][persona] = b + se[persona];
    }
  }

  // Imperative: tú from the present, vosotros from the infinitive, the rest
  // from the present subjunctive, unless the model says otherwise.
  for (int persona = 2; persona <= 6; ++persona) {
    const Plantilla* pl = plantilla(SlotDe(9, persona));
    if (pl && pl->tipo != Plantilla::Tipo::Regular) {
      p.simples[9][persona] = forma(SlotDe(9, persona));
      continue;
    }
    if (persona == 2) {
      p.simples[9][2] = p.simples[1][3];
    } else if (persona == 5) {
      p.simples[9][5] = std::string(inf.substr(0, inf.size() - 1)) + "d";
    } else {
      p.simples[9][persona] = p.simples[6][persona];
    }
  }

  for (auto& tiempo : p.simples) {
    for (std::string& f : tiempo) PulirEnSitio(f);
  }
  PulirEnSitio(p.participio);
  PulirEnSitio(p.gerundio);
  return p;
}

const ParadigmaEspanol& CacheDeParadigmas::Obtener(const std::string& infinitivo, int clase, bool hiato) {
  std::string clave = infinitivo;
  clave += '\0';
  clave += static_cast<char>(clase);
  clave += hiato ? '1' : '0';
  auto it = mapa_.find(clave);
  if (it != mapa_.end()) return it->second;
  if (mapa_.size() >= 512) mapa_.clear();
  return mapa_.emplace(clave, c_.Conjugar(infinitivo, clase, hiato)).first->second;
}

std::string ConjugadorEspanol::FormaCompuesta(const ParadigmaEspanol& p, int tiempo, int persona) const {
  if (!EsTiempoCompuesto(tiempo) || !p.valido || p.participio.empty()) return "";
  const std::string& aux = haber_.Forma(tiempo - kDesplazamientoCompuesto, persona);
  if (aux.empty()) return "";
  return aux + " " + p.participio;
}

}  // namespace parlino::formbank
