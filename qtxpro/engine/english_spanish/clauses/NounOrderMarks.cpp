#include "qtxpro/engine/english_spanish/clauses/NounOrderMarks.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>

#include "common/MiTira.h"
#include "qtxpro/engine/core/CharacterTests.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"

namespace parlino {
namespace {

constexpr uint8_t kSinMarca = 255;
constexpr uint8_t kEnSuSitio = 0;
constexpr uint8_t kDesplazado = 1;
constexpr uint8_t kElegidaA = 10;  // the syntax window's choices
constexpr uint8_t kElegidaB = 11;
constexpr int32_t kTextoMaximo = 99;

std::string Minusculas(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

std::string TextoDe(const TTira& t) { return Minusculas(t.Data == nullptr ? "" : t.Data); }

// The translation of the word's chosen sense, lower case, as the tests read it.
std::string Traduccion(TRegGlobalIng* e, int32_t a) {
  TTira t(100, 1);
  ObtenerTextoTraduccionAcepcion(e, a, e->AcepcionElegida[a], t);
  std::string r = TextoDe(t);
  if (r.size() > kTextoMaximo) r.resize(kTextoMaximo);
  return r;
}

bool Termina(const std::string& s, std::string_view fin) {
  return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}
bool Empieza(const std::string& s, std::string_view inicio) {
  return s.compare(0, inicio.size(), inicio) == 0;
}

// The word stands alone as the text, opens it ("w ..."), closes it ("... w", in a text longer
// than `minimo`) or stands inside it.
bool Lleva(const std::string& s, const std::string& w, size_t minimo) {
  return s == w || Empieza(s, w + " ") || (s.size() > minimo && Termina(s, " " + w)) ||
         s.find(" " + w + " ") != std::string::npos;
}

int32_t Palabras(const TRegGlobalIng* e) { return ContarCategoriasDesde(e->LetrasAsignadas, 0); }

char Letra(const TRegGlobalIng* e, int32_t i) { return e->LetrasAsignadas[i]; }
int32_t Subcategoria(TRegGlobalIng* e, int32_t i) {
  return ObtenerSubcategoriaAcepcion(e, i, e->AcepcionElegida[i]);
}
bool Dice(TRegGlobalIng* e, int32_t i, const char* texto) {
  return EsTextoInglesAcepcion(e, i, e->AcepcionElegida[i], texto);
}
char Funcion(const TRegGlobalIng* e, int32_t i) { return e->FuncionDePalabra2[i]; }

// "how many books", "how much cold water": the question's quantity word determines the noun
// after it (adjectives may stand between), as an article would, so no article is added.
int32_t CuantificadorInterrogativoAntes(TRegGlobalIng* e, int32_t i) {
  int32_t w = i - 1;
  while (w >= 0 && Letra(e, w) == 'A') --w;
  const bool es = w >= 0 && Letra(e, w) == 'C' && Subcategoria(e, w) == 5 &&
                  ObtenerPalabrasExtraAcepcion(e, w, e->AcepcionElegida[w]) > 0;
  return es ? w : -1;
}
bool TrasCuantificadorInterrogativo(TRegGlobalIng* e, int32_t i) {
  return CuantificadorInterrogativoAntes(e, i) >= 0;
}

// The quantity word agrees with the Spanish noun it determines, whose number may differ from
// the English one ("how many people": a feminine singular noun), as may its gender.
void ConcordarCuantificadorInterrogativo(TRegGlobalIng* e, int32_t i) {
  const int32_t w = CuantificadorInterrogativoAntes(e, i);
  if (w < 0) return;
  const int32_t jw = e->AcepcionElegida[w];
  TTira t(100, 1);
  ObtenerTextoTraduccionAcepcion(e, w, jw, t);
  const std::string_view raiz = "cu\xe1nt";
  if (t.Data == nullptr || std::string_view(t.Data).substr(0, raiz.size()) != raiz) return;
  const int32_t j = e->AcepcionElegida[i];
  std::string forma(raiz);
  forma += ObtenerGeneroAcepcion(e, i, j) == 2 ? "a" : "o";
  if (ObtenerNumeroAcepcion(e, i, j) == 2) forma += "s";
  PonerTraduccionAcepcion(e, w, jw, forma.c_str());
}

// The last noun, preposition, verb and determiner seen, per subject level (0, 1) and per case
// of the role letter (0 upper, 1 lower).
struct TUltimos {
  using TTabla = std::array<std::array<int32_t, 2>, 2>;
  TTabla N{};
  TTabla P{};
  TTabla V{};
  TTabla D{};

  TUltimos() {
    Olvidar(0);
    Olvidar(1);
  }
  void Olvidar(int32_t nivel) {
    for (TTabla* t : {&N, &P, &V, &D}) (*t)[nivel] = {-1, -1};
  }
};

// "the number of cars", "a glass of water", "a kilo of fresh rice": the noun after
// the "de" of a noun of quantity or kind, of a unit of measure or of a container
// or portion says what is counted or measured and takes no article of its own
// (adjectives may stand between). After other nouns the complement keeps it
// ("el precio del pan"): Spanish writes it for a complement that names a referent.
bool ComplementoDeNombreDeCantidad(TRegGlobalIng* e, int32_t i, int32_t p) {
  if (p < 1 || p >= i || e->LetrasAsignadas[p - 1] != 'H') return false;
  for (int32_t a = p + 1; a < i; ++a) {
    if (e->LetrasAsignadas[a] != 'A') return false;
  }
  if (!EsTraduccionAcepcion(e, p, e->AcepcionElegida[p], "de")) return false;
  static constexpr uint8_t kCampoDeMedidas = ':';
  // A percentage is a share of the people or things named, which keep their
  // article: "el diez por ciento de los votantes".
  if (ObtenerCampoTematicoAcepcion(e, p - 1, e->AcepcionElegida[p - 1]) == kCampoDeMedidas) {
    return !Dice(e, p - 1, "percent") && !Dice(e, p - 1, "%");
  }
  static constexpr const char* kNombres[] = {
      "number", "amount",  "quantity", "group",    "kind",     "sort",
      "type",   "variety", "dozen",    "hundred",  "thousand", "million",
      // containers and portions
      "glass",  "cup",     "mug",      "bottle",   "jar",      "can",
      "box",    "bag",     "packet",   "carton",   "bowl",     "plate",
      "pot",    "bucket",  "basket",   "spoonful", "handful",  "drop",
      "piece",  "slice",   "loaf",     "bar",      "pinch",    "sheet"};
  return std::any_of(std::begin(kNombres), std::end(kNombres),
                     [&](const char* n) { return Dice(e, p - 1, n); });
}

class TMarcasDeOrden {
 public:
  TMarcasDeOrden(TArchivosDiccionario* c, TRegGlobalIng* e) : c_(c), e_(e) {}

  void Recorrer();

 private:
  void Sustantivo(int32_t i, int32_t k);
  void ArticuloDeFecha(int32_t i, int32_t k);
  void TrasVerbo(int32_t i, int32_t v, uint8_t m);
  void TrasDeterminante(int32_t i, int32_t d, int32_t n, uint8_t m);
  void Registrar(int32_t i, int32_t k);

  uint8_t Marca(int32_t i) const { return ObtenerMarcaDeOrdenPrimeraAcepcion(e_, i); }
  void Marcar(int32_t i, uint8_t v) { PonerMarcaDeOrdenPrimeraAcepcion(e_, i, v); }
  int32_t Tipo(int32_t i) const { return ObtenerTipoSemanticoDePalabra(c_, e_, i); }
  int32_t Numero(int32_t i) const { return ObtenerNumeroAcepcion(e_, i, e_->AcepcionElegida[i]); }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  TUltimos u_;
  int32_t nivel_ = 0;
  int32_t posesivo_ = -1;
  int32_t clausula_ = -1;
};

int32_t NivelGuardado(TRegGlobalIng* e, int32_t i) {
  const int32_t n = ObtenerNivelDeSujetoPrimeraAcepcion(e, i);
  return n >= 1 ? 1 : 0;
}

void TMarcasDeOrden::Recorrer() {
  const int32_t total = Palabras(e_);
  for (int32_t i = 0; i < total; ++i) {
    const int32_t previo = nivel_;
    nivel_ = NivelGuardado(e_, i);
    clausula_ = BuscarClausulaDePosicion(e_, i);
    // Back in a lower level: what the deeper subject held is forgotten, so no noun of the main
    // clause takes its order from one of a subordinate subject.
    if (nivel_ < previo) {
      // "a girl who likes cats": the words right after the verb of a subject
      // relative clause are its object, stored at the lower level; the
      // determiner and noun that level saw before ("a girl") are not theirs,
      // the verb is: read after "a", "cats" took no article, where "le gustan"
      // needs "los".
      const std::array<int32_t, 2> verbo = u_.V[previo];
      u_.Olvidar(previo);
      posesivo_ = -1;
      if (i >= 2 && verbo[0] == i - 1 &&
          (Dice(e_, i - 2, "who") || Dice(e_, i - 2, "that") || Dice(e_, i - 2, "which"))) {
        u_.Olvidar(nivel_);
        u_.V[nivel_] = verbo;
      }
    }
    if (ObtenerMarcaDeReinicioPrimeraAcepcion(e_, i) != 0) {
      u_.Olvidar(0);
      u_.Olvidar(1);
      posesivo_ = -1;
    }
    const int32_t L = nivel_;
    const char letra = Letra(e_, i);
    const char funcion = Funcion(e_, i);
    const int32_t k = TieneFuncionEnMinuscula(e_, i) ? 1 : 0;

    if (funcion == 'V' || funcion == 'v') {
      u_.V[L] = {i, i};
      u_.N[L] = u_.P[L] = u_.D[L] = {-1, -1};
      posesivo_ = -1;
      continue;
    }
    if (letra == 'C' && Subcategoria(e_, i) == 5) {
      u_.Olvidar(L);
      posesivo_ = -1;
      continue;
    }
    if (EsTextoInglesAcepcion(e_, i, 0, "'s")) {
      const int32_t v = u_.V[L][0];
      if (v == -1 || !CubrePalabraAcepcion(e_, v, e_->AcepcionElegida[v], i)) {
        posesivo_ = i;
        continue;
      }
    }
    if (letra == 'B' && Subcategoria(e_, i) == 2 && Dice(e_, i, "than")) {
      u_.P[L] = u_.D[L] = u_.N[L] = {-1, -1};
      posesivo_ = -1;
      continue;
    }
    if (letra == 'G') {
      u_.P[L] = {i, i};
      u_.D[L] = u_.N[L] = {-1, -1};
      posesivo_ = -1;
      continue;
    }
    if (letra == ',' || (letra == 'B' && Subcategoria(e_, i) == 1)) {
      if (i >= 1 && EsMayuscula(funcion) && EsMinuscula(Funcion(e_, i - 1)) &&
          ObtenerNivelDeSujetoPrimeraAcepcion(e_, i) == ObtenerNivelDeSujetoPrimeraAcepcion(e_, i - 1)) {
        u_.Olvidar(L);
        posesivo_ = -1;
      }
      continue;
    }
    const int32_t sub = Subcategoria(e_, i);
    if (letra == 'I' || (letra == 'A' && sub > 1 && sub < 9 && sub != 6) || Dice(e_, i, "dear")) {
      posesivo_ = -1;
      u_.D[L][k] = i;
      continue;
    }
    if (letra == 'F') {
      u_.D[L][k] = -1;
      u_.N[L][k] = -1;
      continue;
    }
    if (letra == 'H') {
      const char f = funcion >= 'a' && funcion <= 'z' ? static_cast<char>(funcion - 'a' + 'A') : funcion;
      if (f == 'H' || f == 'S') {
        Sustantivo(i, k);
        posesivo_ = -1;
        Registrar(i, k);
      }
    }
  }
}

void TMarcasDeOrden::Registrar(int32_t i, int32_t k) {
  const int32_t L = nivel_;
  if (clausula_ == -1) {
    u_.N[L][k] = i;
    return;
  }
  const TNivelDeClausula& nivel = e_->NivelesDeClausula[clausula_];
  if (nivel.MarcoDeClausula.Tipo != 20) {
    u_.N[L][k] = i;
    return;
  }
  // A clause of kind 20 lends its last noun to nothing after it.
  int32_t fin = nivel.FinDeClausula == kFinDeClausulaAbierta ? Palabras(e_) - 1 : nivel.FinDeClausula;
  while (fin > 0 && Letra(e_, fin) != 'H') --fin;
  if (fin == i) {
    u_.D[L][k] = -1;
    u_.N[L][k] = -1;
  }
}

// "on" before a date or a weekday is no preposition in Spanish but the
// date's article: "on 3 May" "el 3 de mayo", "on Monday" "el lunes",
// "on Mondays" "los lunes". Only day numbers may stand between.
void TMarcasDeOrden::ArticuloDeFecha(int32_t i, int32_t k) {
  TRegGlobalIng* e = e_;
  const bool dia = EsNombreDeDia(e, i);
  if (!dia && !EsNombreDeMes(e, i)) return;
  int32_t p = u_.P[nivel_][k];
  if (p < 0) return;
  auto diaDelMes = [&](int32_t q) {
    const int32_t sub = Subcategoria(e, q);
    return Letra(e, q) == 'A' && (sub == 8 || EsOrdinalEnCifrasAcepcion(e, q, e->AcepcionElegida[q]));
  };
  // "on the 22nd of November": the article is there already, "on" goes.
  auto enCifras = [&](int32_t q) {
    TTira t(100, 1);
    ObtenerTextoTraduccionAcepcion(e, q, e->AcepcionElegida[q], t);
    return t.Data != nullptr && t.Data[0] >= '0' && t.Data[0] <= '9';
  };
  if (!dia && p >= 3 && Dice(e, p, "of") && (diaDelMes(p - 1) || enCifras(p - 1)) && Letra(e, p - 2) == 'I' &&
      Dice(e, p - 2, "the") && Letra(e, p - 3) == 'G' && Dice(e, p - 3, "on") &&
      EsTraduccionAcepcion(e, p - 3, e->AcepcionElegida[p - 3], "en")) {
    PonerTraduccionAcepcion(e, p - 3, e->AcepcionElegida[p - 3], "");
    return;
  }
  if (!Dice(e, p, "on")) return;
  const int32_t jp = e->AcepcionElegida[p];
  if (!EsTraduccionAcepcion(e, p, jp, "en")) return;
  for (int32_t q = p + 1; q < i; ++q) {
    if (!diaDelMes(q)) return;
  }
  PonerTraduccionAcepcion(e, p, jp, dia && Numero(i) == 2 ? "los" : "el");
  if (dia) Marcar(i, kEnSuSitio);
}

void TMarcasDeOrden::Sustantivo(int32_t i, int32_t k) {
  TRegGlobalIng* e = e_;
  ArticuloDeFecha(i, k);
  const int32_t j = e->AcepcionElegida[i];
  const int32_t sub = ObtenerSubcategoriaAcepcion(e, i, j);
  if (sub == 4 || sub == 5 || EsNombreDeMes(e, i) || EsNombreConMayusculaSoloEnIngles(e, i, j) ||
      ObtenerComplementoAcepcion(e, i, j) == 8)
    return;
  const uint8_t m = Marca(i);
  if (m == kElegidaA || m == kElegidaB) return;
  // A multiword sense made up by the rules keeps the order of its words.
  if (ObtenerPosicionTraduccionAcepcion(e, i, j) == -113 && ObtenerPalabrasExtraAcepcion(e, i, j) > 0)
    return;

  const int32_t L = nivel_;
  if (i >= 1 && posesivo_ >= 0) {
    if (m != kEnSuSitio) Marcar(i, kDesplazado);
  } else {
    const int32_t d = u_.D[L][k];
    const int32_t n = u_.N[L][k];
    if (d == -1 && TrasCuantificadorInterrogativo(e, i)) {
      Marcar(i, kEnSuSitio);
      ConcordarCuantificadorInterrogativo(e, i);
    } else if (d == -1 || (Letra(e, d) != 'I' && Letra(e, d) != 'A')) {
      if (n == -1) {
        const int32_t p = u_.P[L][k];
        if (p >= 0 && Dice(e, p, "to")) {
          if (m != kEnSuSitio) Marcar(i, kDesplazado);
        } else if (EsMinuscula(Funcion(e, i))) {
          if (p >= 0 && Tipo(i) == 2) {
            const int32_t jp = e->AcepcionElegida[p];
            if ((EsTraduccionAcepcion(e, p, jp, "de") || EsTraduccionAcepcion(e, p, jp, "sin") ||
                 EsTraduccionAcepcion(e, p, jp, "con")) &&
                m != kDesplazado)
              Marcar(i, kEnSuSitio);
          } else if (d == -1 && m != kEnSuSitio && Numero(i) < 2) {
            Marcar(i, kDesplazado);
          }
        } else if (u_.V[L][k] < 0 && ComplementoDeNombreDeCantidad(e, i, p)) {
          if (m != kDesplazado) Marcar(i, kEnSuSitio);
        } else {
          TrasVerbo(i, u_.V[L][k], m);
        }
      } else {
        const uint8_t mn = Marca(n);
        if (mn == kDesplazado || mn == kElegidaB) {
          if (Marca(i) != kEnSuSitio) Marcar(i, kDesplazado);
        } else if (mn != kElegidaA && ObtenerReferenciaDeOrdenPrimeraAcepcion(e, n) >= 0) {
          PonerReferenciaDeOrdenPrimeraAcepcion(e, i, ObtenerReferenciaDeOrdenPrimeraAcepcion(e, n));
        }
      }
    } else {
      TrasDeterminante(i, d, n, m);
    }
  }
  if (Marca(i) == kSinMarca) Marcar(i, kEnSuSitio);
}

void TMarcasDeOrden::TrasVerbo(int32_t i, int32_t v, uint8_t m) {
  TRegGlobalIng* e = e_;
  const int32_t j = e->AcepcionElegida[i];
  if (v < 0) {
    if (m != kEnSuSitio && !PareceSiglaPrimeraAcepcion(e, i) && !ContienePuntoPrimeraAcepcion(e, i))
      Marcar(i, kDesplazado);
    return;
  }
  const int32_t jv = e->AcepcionElegida[v];
  TTira t(100, 1);
  ObtenerTextoTraduccionAcepcion(e, v, jv, t);
  const bool vacia = t.Data == nullptr || t.Data[0] == '\0';
  if (ObtenerTipoPluralAcepcion(e, i, j) == 3) {
    if (m != kEnSuSitio) Marcar(i, kDesplazado);
    return;
  }
  if (vacia && Dice(e, v, "be")) {
    if (m != kDesplazado) Marcar(i, kEnSuSitio);
    return;
  }
  const bool libre = ObtenerAtributo2TraduccionAcepcion(e, v, jv) != 7 &&
                     !TieneAtributoIndexadoTraduccionAcepcion(e, v, jv, 1) && !VaSeguidaDeA(e, v) &&
                     !VaSeguidaDeQue(e, v);
  if (!libre) {
    if (m != kEnSuSitio) Marcar(i, kDesplazado);
    return;
  }
  const bool preposicion = TerminaEnPreposicion(t);
  if (Tipo(i) == 2 && preposicion && TerminaAcepcionEn(e, i, j, "one's", 5)) {
    if (VaSeguidaDeDeConOSin(e, v)) {
      if (m != kDesplazado) Marcar(i, kEnSuSitio);
    } else if (m != kEnSuSitio) {
      Marcar(i, kDesplazado);
    }
  } else if (preposicion && m != kDesplazado) {
    Marcar(i, kEnSuSitio);
  }
}

void TMarcasDeOrden::TrasDeterminante(int32_t i, int32_t d, int32_t n, uint8_t m) {
  TRegGlobalIng* e = e_;
  const int32_t sub = Subcategoria(e, d);
  const bool adjetivoDeSerie = Letra(e, d) == 'A' && (sub == 5 || sub == 8);
  if (!adjetivoDeSerie) {
    const bool otraClausula =
        clausula_ != -1 && e->NivelesDeClausula[clausula_].MarcoDeClausula.Tipo == 20;
    const bool articuloIndefinido = Letra(e, d) == 'I' && (Dice(e, d, "a") || Dice(e, d, "an"));
    if (n >= d && !otraClausula && Tipo(i) == Tipo(n) && HayComaOConjuncionEntre(e, n, i) &&
        (!articuloIndefinido || ObtenerNumeroConcordanciaAcepcion(e, i, e->AcepcionElegida[i]) == 1))
      PonerReferenciaDeOrdenPrimeraAcepcion(e, i, d);
    return;
  }
  if (Dice(e, d, "both") && n >= 0 && d < n) {
    if (Numero(n) != Numero(i)) Marcar(i, kDesplazado);
  } else if (m == kSinMarca) {
    Marcar(i, Numero(i) != 2 ? kDesplazado : kEnSuSitio);
  }
}

}  // namespace

void AplicarReglasThanDearBoth(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr) return;
  TMarcasDeOrden(contexto, estado).Recorrer();
}

bool VaSeguidaDeQue(TRegGlobalIng* estado, int32_t a) {
  TRegGlobalIng* e = estado;
  if (a < 0 || a >= Palabras(e)) return false;
  const std::string t = Traduccion(e, a);
  if (t.size() >= 4 && Termina(t, "que")) return true;
  for (int32_t w = a + 1; w < Palabras(e); ++w) {
    if (Letra(e, w) == ' ') continue;
    return Lleva(TextoDe(e->Salidas[w].TextoInsertado), "que", 3);
  }
  return false;
}

bool VaSeguidaDeA(TRegGlobalIng* estado, int32_t a) {
  TRegGlobalIng* e = estado;
  if (a < 0 || a >= Palabras(e)) return false;
  const std::string t = Traduccion(e, a);
  if (t.size() >= 4 && Termina(t, " a")) return true;
  return Lleva(TextoDe(e->Salidas[a].TextoDeSalida), "a", 3);
}

bool VaSeguidaDeDeConOSin(TRegGlobalIng* estado, int32_t a) {
  TRegGlobalIng* e = estado;
  if (a < 0 || a >= Palabras(e)) return false;
  const std::string t = Traduccion(e, a);
  if ((t.size() > 4 && Termina(t, " de")) || (t.size() > 5 && (Termina(t, " con") || Termina(t, " sin"))))
    return true;
  const std::string s = TextoDe(e->Salidas[a].TextoDeSalida);
  return Lleva(s, "de", 4) || Lleva(s, "con", 5) || Lleva(s, "sin", 5);
}

bool TieneFuncionEnMinuscula(TRegGlobalIng* estado, int32_t posicion) {
  if (estado == nullptr || posicion < 0) return false;
  const char f = estado->FuncionDePalabra2[posicion];
  return f == 'a' || f == 'b' || f == 'h' || f == 's';
}

bool HayComaOConjuncionEntre(TRegGlobalIng* estado, int32_t a, int32_t n) {
  TRegGlobalIng* e = estado;
  if (e == nullptr || n <= a + 1) return false;
  for (int32_t w = std::max(a + 1, 0); w < n; ++w) {
    const char l = Letra(e, w);
    if (l == ',' || (l == 'B' && Subcategoria(e, w) == 1)) return true;
  }
  return false;
}

}  // namespace parlino
