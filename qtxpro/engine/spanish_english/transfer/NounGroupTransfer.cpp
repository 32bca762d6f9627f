#include "qtxpro/engine/spanish_english/transfer/NounGroupTransfer.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SmallReadingWordQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/ReadingAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseWordOrder.h"
#include "qtxpro/engine/spanish_english/transfer/NounPhraseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TransferWalk.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {
namespace {

bool EsHoja(const TNodoEsp* n, uint8_t tipo) { return n != nullptr && n->Tipo == tipo; }

void MarcarGuiones(TRegGlobalEsp* e, TNodoEsp* n) {
  if (n->PrimerHijo == nullptr) {
    PonerMarcaDeGuionDeLectura(e, n->PrimeraPalabra, n->LecturaElegida, 1);
    return;
  }
  for (TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) MarcarGuiones(e, h);
}

std::string Texto(const TTira& t) { return t.Data == nullptr ? std::string() : std::string(t.Data); }

void PonerIngles(TRegGlobalEsp* e, const TNodoEsp* n, const char* texto) {
  PonerFormaInglesaDeLectura(e, n->PrimeraPalabra, n->LecturaElegida, texto);
}

// The relative clause's verb is a present subjunctive whose subject is the
// relative's head; that verb is then said in the present.
bool RelativoDeSujetoEnSubjuntivo(TRegGlobalEsp* e, TNodoEsp* relativa, const TNodoEsp* nucleo) {
  TNodoEsp* v = BuscarVerboDeClausula(PrimeroDeTipo(relativa->PrimerHijo, nodo::kClausula));
  if (v == nullptr || nucleo == nullptr || v->SujetoAntecedente == nullptr ||
      v->SujetoAntecedente->PrimeraPalabra != nucleo->PrimeraPalabra ||
      ObtenerTiempoVerbalDeLectura(e, v->PrimeraPalabra, v->LecturaElegida) != 6) {
    return false;
  }
  PonerTiempoVerbalDeLectura(e, v->PrimeraPalabra, v->LecturaElegida, 1);
  return true;
}

// "el que", "lo que", "todos los que": the article stands for the noun the
// group leaves out.
void GrupoNominalizado(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TNodoEsp* g) {
  const uint8_t m = g->MarcaDeFrase;
  if (m == 1) {
    TNodoEsp* a = PrimeroDeTipo(g->PrimerHijo, nodo::kArticulo);
    const TNodoEsp* nucleo = a != nullptr ? a->Siguiente : nullptr;
    TNodoEsp* que = nucleo != nullptr ? nucleo->Siguiente : nullptr;
    TNodoEsp* c = que != nullptr ? que->Siguiente : nullptr;
    TNodoEsp* v = BuscarVerboDeClausula(c);
    if (nucleo != nullptr && nucleo->TipoSemantico == 3 && que != nullptr && que->Tipo == nodo::kConjuncion &&
        v != nullptr) {
      // The relative is the person who does it: "whoever comes" for someone
      // not yet known, "the one who came" otherwise; the clause's verb takes
      // the relative as its subject.
      if (EsSubjuntivoLectura(e, v->PrimeraPalabra, v->LecturaElegida)) {
        PonerIngles(e, a, "whoever");
        que->Oculto = 1;
        // English says it in the present: "whoever comes".
        if (ObtenerTiempoVerbalDeLectura(e, v->PrimeraPalabra, v->LecturaElegida) == 6) {
          PonerTiempoVerbalDeLectura(e, v->PrimeraPalabra, v->LecturaElegida, 1);
        }
      } else {
        a->TextoDespues.AssignPChar("one");
        PonerIngles(e, que, "who");
      }
      v->TipoDeSujeto = 2;
      v->SujetoPropio = 0;
    } else if (a != nullptr) {
      a->TextoDespues.AssignPChar("fact");
    }
  } else if (m == 4) {
    if (TNodoEsp* k = PrimeroDeTipo(g->PrimerHijo, nodo::kConjuncion)) {
      if (NodoTieneFormaEspanola(e, k, "que")) {
        if (!EsClausulaSujetoConSubjuntivo(e, g)) k->TextoAntes.AssignPChar("the fact");
      } else if (NodoTieneAlgunaFormaEspanola(e, k, {"quien", "a quien"})) {
        PonerIngles(e, k, "who");
        if (TNodoEsp* v = BuscarVerboDeClausula(PrimeroDeTipo(k->Siguiente, nodo::kClausula))) {
          v->TipoDeSujeto = 2;
          v->SujetoPropio = 0;
        }
      }
    }
  } else if (m == 2 || m == 3 || m == 5 || m == 6) {
    TNodoEsp* a = g->PrimerHijo;
    TNodoEsp* todo = nullptr;
    for (; a != nullptr && a->Tipo != nodo::kArticulo; a = a->Siguiente) {
      if (a->Tipo == nodo::kAdjetivo && NodoTieneAlgunaFormaEspanola(e, a, {"todo", "todos", "toda", "todas"})) todo = a;
    }
    if (a != nullptr) {
      const bool plural = NodoTieneAlgunaFormaEspanola(e, a, {"los", "las"});
      if (m == 2 || m == 3) {
        TNodoEsp* relativa = a->Siguiente != nullptr ? a->Siguiente->Siguiente : nullptr;
        TNodoEsp* que = relativa != nullptr && relativa->Tipo == nodo::kClausulaRelativa ? relativa->PrimerHijo : nullptr;
        if (NodoTieneFormaEspanola(e, a, "lo") && que != nullptr && que->Tipo == nodo::kConjuncion && NodoTieneFormaEspanola(e, que, "que")) {
          PonerIngles(e, a, "what");
          que->Oculto = 1;
        } else if (!NodoTieneFormaEspanola(e, a, "lo") && que != nullptr && que->Tipo == nodo::kConjuncion &&
                   RelativoDeSujetoEnSubjuntivo(e, relativa, a->Siguiente)) {
          // "el que llegue tarde", "los que lleguen tarde": someone not yet
          // known who will do it; English says it in the present.
          if (plural) {
            PonerIngles(e, a, "those");
            PonerIngles(e, que, "who");
          } else {
            PonerIngles(e, a, "whoever");
            que->Oculto = 1;
          }
        } else {
          a->TextoDespues.AssignPChar(plural ? "ones" : "one");
        }
      } else if (plural) {
        a->TextoDespues.AssignPChar("ones");
        if (todo != nullptr) PonerIngles(e, todo, "All");
      } else if (todo != nullptr) {
        PonerIngles(e, todo, !NodoTieneFormaEspanola(e, a, "lo") ? "Every which one" : m == 5 ? "all" : "all that");
        a->Oculto = 1;
      } else {
        a->TextoDespues.AssignPChar("one");
        a->TextoAntes.AssignPChar("Every which");
      }
      if (m == 6) {
        TNodoEsp* n = a->Siguiente;
        while (n != nullptr && n->Tipo != nodo::kConjuncion && n->Tipo != nodo::kClausula &&
               n->Tipo != nodo::kClausulaRelativa) {
          n = n->Siguiente;
        }
        if (n != nullptr && n->Tipo == nodo::kClausulaRelativa) {
          n = n->PrimerHijo;
          while (n != nullptr && n->Tipo != nodo::kConjuncion && n->Tipo != nodo::kClausula) n = n->Siguiente;
        }
        if (n != nullptr && n->Tipo == nodo::kConjuncion) n->Oculto = 1;
      }
    }
  }
  for (TNodoEsp* h = g->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kClausula || h->Tipo == nodo::kClausulaRelativa) {
      TransferirArbol(contexto, e, g, h);
      break;
    }
  }
}

// "a los que", "de lo que", "con quienes": the preposition before a
// relative with its head left out.
bool RelativaSinNucleo(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TNodoEsp* g) {
  TNodoEsp* prep = g->PrimerHijo;
  TNodoEsp* art = prep != nullptr ? prep->Siguiente : nullptr;
  TNodoEsp* nombre = art != nullptr ? art->Siguiente : nullptr;
  TNodoEsp* relativa = nombre != nullptr ? nombre->Siguiente : nullptr;
  if (prep == nullptr || prep->Tipo != nodo::kPreposicion || art == nullptr ||
      (art->Tipo != nodo::kArticulo && art->Tipo != nodo::kPronombre) || nombre == nullptr ||
      nombre->Tipo != nodo::kSustantivo || nombre->Oculto == 0 || relativa == nullptr ||
      relativa->Tipo != nodo::kClausulaRelativa) {
    return false;
  }
  prep->Oculto = 1;
  const bool plural = g->Persona == 6;
  if (art->Tipo == nodo::kPronombre) {
    PonerIngles(e, art, plural ? "the ones that" : "the one that");
  } else if (NodoTieneFormaEspanola(e, art, "lo")) {
    art->Oculto = 1;
    if (relativa->PrimerHijo != nullptr) PonerIngles(e, relativa->PrimerHijo, "what");
    SujetoPropioSinAntecedente(PrimeroDeTipo(relativa->PrimerHijo, nodo::kClausula));
  } else {
    PonerIngles(e, art, plural ? "the ones" : "the one");
    if (relativa->PrimerHijo != nullptr) PonerIngles(e, relativa->PrimerHijo, "that");
  }
  ServiciosDe(e).TransferirClausulaRelativa(contexto, e, g, relativa);
  return true;
}

}  // namespace

uint8_t ObtenerMarcaDeGuionDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, p, r);
  return l == nullptr ? 0 : l->UnidaConGuion;
}

void PonerMarcaDeGuionDeLectura(TRegGlobalEsp* e, int32_t p, int32_t r, uint8_t valor) {
  if (TLecturaEsp* l = LecturaDePalabra(e, p, r)) l->UnidaConGuion = valor;
}

uint8_t ObtenerMarcaDeGenitivo(const TNodoEsp* n) { return n == nullptr ? 0 : n->MarcaDeGenitivo; }

void PonerMarcaDeGenitivo(TNodoEsp* n, uint8_t valor) {
  if (n != nullptr) n->MarcaDeGenitivo = valor;
}

bool EsAdjetivoPosnominalFijo(TArchivosDiccionario* contexto, TRegGlobalEsp* e, const TNodoEsp* n) {
  if (n == nullptr) return false;
  return ObtenerTiempoVerbalDeLectura(e, n->PrimeraPalabra, n->LecturaElegida) == 20 ||
         FormaInglesaEmpiezaConPreposicion(contexto, e, n->PrimeraPalabra, n->LecturaElegida);
}

// English forms the superlative of a short adjective with "-est" ("the
// tallest", "the biggest", "the happiest"); the others, and a participle,
// take "most". Empty when "most" is needed.
std::string SuperlativoEnEst(const std::string& a) {
  static constexpr const char* kIrregulares[][2] = {{"good", "best"}, {"bad", "worst"}, {"far", "farthest"}};
  for (const auto& [base, forma] : kIrregulares) {
    if (a == base) return forma;
  }
  // Short adjectives that do not grade with "-est".
  static constexpr const char* kSinEst[] = {"real", "right", "wrong", "just", "main", "own", "same", "whole",
                                            "key", "prime", "chief", "fun", "next", "last", "first", "ill",
                                            "known", "grown", "done", "worn", "born"};
  for (const char* w : kSinEst) {
    if (a == w) return "";
  }
  if (a.size() < 2 || a.ends_with("ed") || a.ends_with("ing")) return "";
  for (const char c : a) {
    if (c < 'a' || c > 'z') return "";
  }
  auto vocal = [&](std::size_t i) {
    const char c = a[i];
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || (c == 'y' && i > 0 && std::string_view("aeiou").find(a[i - 1]) == std::string_view::npos);
  };
  int silabas = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (vocal(i) && (i == 0 || !vocal(i - 1))) ++silabas;
  }
  const std::size_t n = a.size();
  // A final silent "e" ("large", "wide") makes no syllable of its own.
  if (silabas > 1 && a[n - 1] == 'e' && !vocal(n - 2) && a[n - 2] != 'l') --silabas;
  const bool yFinal = a[n - 1] == 'y' && std::string_view("aeiou").find(a[n - 2]) == std::string_view::npos;
  if (silabas == 2 && yFinal) return a.substr(0, n - 1) + "iest";
  if (silabas != 1) return "";
  if (a[n - 1] == 'e') return a + "st";
  if (yFinal) return a.substr(0, n - 1) + "iest";
  // One vowel before one final consonant doubles it: "big", "biggest".
  const bool cvc = n >= 3 && !vocal(n - 1) && std::string_view("wxy").find(a[n - 1]) == std::string_view::npos && vocal(n - 2) &&
                   !vocal(n - 3);
  return cvc ? a + a[n - 1] + "est" : a + "est";
}

// "el libro más interesante", "las casas más altas", "la más bella": in a
// group that a definite article or a possessive determines (also the
// article a noun's reading carries), a "más" or "menos" right before an
// adjective singles the noun out: the English superlative, "the most
// interesting book", "the tallest houses", "the most beautiful"; as "more"
// the group said "my more intimate friends", "the more tall houses". After
// another determiner it stays the comparative. Read on the group in its
// English order: an adjective left behind the noun ("la información más
// detallada") keeps "more".
void GradoSuperlativo(TRegGlobalEsp* e, const TNodoEsp* g, const TNodoEsp* nombre) {
  bool determinado = TieneMarcaDeArticuloLectura(e, nombre->PrimeraPalabra, nombre->LecturaElegida);
  for (const TNodoEsp* h = g->PrimerHijo; h != nullptr && !determinado; h = h->Siguiente) {
    if (h == nombre) break;
    const uint8_t sub = ObtenerSubcategoriaDeLectura(e, h->PrimeraPalabra, h->LecturaElegida);
    if ((h->Tipo == nodo::kArticulo && sub == 1) || (h->Tipo == nodo::kAdjetivo && sub == 4)) determinado = true;
  }
  if (!determinado) return;
  for (TNodoEsp* x = g->PrimerHijo; x != nullptr; x = x->Siguiente) {
    TNodoEsp* adjetivo = x->Siguiente;
    if ((!EsHoja(x, nodo::kAdverbio) && !EsHoja(x, nodo::kAdjetivo)) || x->PrimerHijo != nullptr ||
        !EsHoja(adjetivo, nodo::kAdjetivo) || adjetivo->PrimerHijo != nullptr || adjetivo->Oculto != 0) {
      continue;
    }
    if (NodoTieneFormaEspanola(e, x, "menos")) {
      PonerIngles(e, x, "least");
    } else if (NodoTieneFormaEspanola(e, x, "m\xe1s")) {
      PonerIngles(e, x, "most");
      TTira forma(1, 1);
      CopiarFormaInglesaEnTira(e, adjetivo->PrimeraPalabra, adjetivo->LecturaElegida, forma);
      // "los ejemplos más claros y recientes": "most" reaches over both,
      // "-est" would grade only the first.
      const TNodoEsp* tras = adjetivo->Siguiente;
      const bool coordinado = tras != nullptr && (tras->Tipo == nodo::kConjuncion || tras->Tipo == nodo::kComa) &&
                              EsHoja(tras->Siguiente, nodo::kAdjetivo);
      const std::string est = coordinado ? std::string() : SuperlativoEnEst(Texto(forma));
      if (!est.empty()) {
        PonerIngles(e, adjetivo, est.c_str());
        x->Oculto = 1;
        // The "the" of an article the noun's reading carries goes with it.
        if (x->MarcaInicial != 0) {
          x->MarcaInicial = 0;
          adjetivo->MarcaInicial = 1;
        }
      }
    }
  }
}

void TransferirGrupoNominal(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TNodoEsp* dueno,
                            uint8_t modo, TNodoEsp* g) {
  (void)dueno;
  if (g == nullptr || g->Tipo != nodo::kGrupoNominal || g->Transferido != 0) return;
  g->Transferido = 1;
  const TServiciosDelAnalizador& s = ServiciosDe(e);
  if (g->MarcaDeFrase != 0) {
    GrupoNominalizado(contexto, e, g);
    return;
  }
  for (TNodoEsp* h = g->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kFrasePreposicional) {
      TransferirFrasePreposicionalCoordinada(contexto, e, h, true, false, 1, true);
    }
  }
  // A date takes no article in English: "entre el 24 de agosto y el 5 de
  // septiembre" is "between August 24 and September 5", not "the August 24".
  if (TNodoEsp* articulo = g->PrimerHijo; EsHoja(articulo, nodo::kArticulo) && NodoTieneAlgunaFormaEspanola(e, articulo, {"el", "los"}) &&
                                           EsHoja(articulo->Siguiente, nodo::kSustantivo) &&
                                           TieneMarcaDeTiempoLectura(e, articulo->Siguiente->PrimeraPalabra,
                                                                     articulo->Siguiente->LecturaElegida) != 0) {
    articulo->Oculto = 1;
  }
  TNodoEsp* nombre = g->PrimerHijo;
  TNodoEsp* cantidad = nullptr;
  for (; nombre != nullptr && nombre->Tipo != nodo::kSustantivo; nombre = nombre->Siguiente) {
    if (EsHoja(nombre, nodo::kAdjetivo) &&
        TerminaFormaEspanolaDeLecturaEn(e, nombre->PrimeraPalabra, nombre->LecturaElegida, 3, " de")) {
      cantidad = nombre;
    }
  }
  if (nombre == nullptr) return;
  if (cantidad != nullptr && NodoTieneFormaEspanola(e, cantidad, "cuarto de") &&
      LecturaTieneFormaInglesa(e, cantidad->PrimeraPalabra, cantidad->LecturaElegida, "quarter") &&
      !LecturaEsLibraOKilo(e, nombre->PrimeraPalabra, nombre->LecturaElegida)) {
    cantidad->TextoDespues.AssignPChar("of");
  }
  auto nombreSiguiente = [&](const TNodoEsp* n) {
    const TNodoEsp* x = n->Siguiente;
    if (!EsHoja(x, nodo::kSustantivo)) return false;
    const uint8_t sub = ObtenerSubcategoriaDeLectura(e, x->PrimeraPalabra, x->LecturaElegida);
    return sub != 4 && sub != 5;
  };
  while (nombreSiguiente(nombre)) nombre = nombre->Siguiente;
  TNodoEsp* ultimo = nombre;
  while (EsHoja(ultimo->Siguiente, nodo::kSustantivo)) ultimo = ultimo->Siguiente;

  TNodoEsp* modificador = ultimo;
  for (TNodoEsp* x = ultimo->Siguiente; x != nullptr; x = x->Siguiente) {
    // A participle graded by "más" or "menos" goes with it: "la información
    // más detallada" is "the most detailed information"; left behind the
    // noun it gave "the more information detailed".
    const bool graduado = modificador != ultimo && modificador->PrimerHijo == nullptr &&
                          (modificador->Tipo == nodo::kAdverbio || modificador->Tipo == nodo::kAdjetivo) &&
                          NodoTieneAlgunaFormaEspanola(e, modificador, {"m\xe1s", "menos"}) &&
                          ObtenerTiempoVerbalDeLectura(e, x->PrimeraPalabra, x->LecturaElegida) == 20;
    if (EsHoja(x, nodo::kAdjetivo) && EsAdjetivoPosnominalFijo(contexto, e, x) && !graduado) break;
    if (EsHoja(x, nodo::kConjuncion) && ultimo->Insertado != 0 && x->Siguiente != nullptr &&
        x->Siguiente->Tipo == nodo::kClausula) {
      s.TransferirClausula(contexto, e, g, x->Siguiente);
      x->Siguiente->Transferido = 1;
      break;
    }
    // A conjunction or comma only joins modifiers: one with nothing to
    // join after it stays where it is.
    if ((EsHoja(x, nodo::kConjuncion) || EsHoja(x, nodo::kComa)) && !EsHoja(x->Siguiente, nodo::kAdjetivo)) break;
    if (x->Tipo != nodo::kAdjetivo && x->Tipo != nodo::kConjuncion && x->Tipo != nodo::kComa &&
        x->Tipo != nodo::kAdverbio && x->Tipo != nodo::kFrasePreposicional) {
      break;
    }
    modificador = x;
  }

  TNodoEsp* primerModificador = modificador != ultimo ? ultimo->Siguiente : nullptr;
  if (TieneMarcaDeArticuloLectura(e, nombre->PrimeraPalabra, nombre->LecturaElegida)) {
    if (ObtenerDatoDeTraduccionDeLectura(e, nombre->PrimeraPalabra, nombre->LecturaElegida) != 8) {
      PonerMarcaInicialEnPrimeraHoja(primerModificador != nullptr ? primerModificador : ultimo, 1);
    }
  } else if (primerModificador != nullptr) {
    TTira separado(1, 1);
    if (SepararDeterminantesDeFormaInglesa(contexto, e, nombre->PrimeraPalabra, separado, nombre->LecturaElegida)) {
      std::string antes = Texto(separado);
      if (!Texto(primerModificador->TextoAntes).empty()) {
        antes += ' ';
        antes += Texto(primerModificador->TextoAntes);
      }
      primerModificador->TextoAntes.AssignString(antes);
    }
  }
  RelativaSinNucleo(contexto, e, g);

  if (modificador != ultimo) {
    TNodoEsp* primero = ultimo->Siguiente;
    TNodoEsp* tras = modificador->Siguiente;
    bool encontrado = false;
    TNodoEsp* anterior = BuscarHermanoAnterior(g, nombre, encontrado);
    modificador->Siguiente = nombre;
    ultimo->Siguiente = tras;
    if (anterior != nullptr) {
      anterior->Siguiente = primero;
    } else {
      g->PrimerHijo = primero;
    }
  }
  GradoSuperlativo(e, g, nombre);
  if (modo != 0) {
    for (TNodoEsp* x = g->PrimerHijo; x != nullptr && x != nombre; x = x->Siguiente) MarcarGuiones(e, x);
  }
}

// "the black dog" for a noun whose English is "the dog": the leading
// determiners go in front of the modifiers that will stand before the noun.
bool SepararDeterminantesDeFormaInglesa(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t palabra,
                                        TTira& salida, int32_t lectura) {
  salida.AssignPChar("");
  TTira forma(1, 1);
  CopiarFormaInglesaEnTira(e, palabra, lectura, forma);
  const std::string texto = Texto(forma);
  if (texto.find(' ') == std::string::npos) return false;
  std::vector<std::pair<std::size_t, std::string>> palabras;
  for (std::size_t i = 0; i < texto.size();) {
    while (i < texto.size() && texto[i] == ' ') ++i;
    if (i >= texto.size()) break;
    const std::size_t j = std::min(texto.find(' ', i), texto.size());
    palabras.emplace_back(i, texto.substr(i, j - i));
    i = j;
  }
  if (palabras.size() < 2) return false;
  std::string fuera;
  std::string copia;
  std::size_t desdeNombre = std::string::npos;
  bool nombreEsPrimera = false;
  bool huboNombre = false;
  uint8_t articulo = 0;
  for (std::size_t k = 0; k + 1 < palabras.size(); ++k) {
    articulo = 0;
    uint8_t sustantivo = 0;
    if (!EsDeterminanteEnDiccionario(contexto, palabras[k].second.c_str(), articulo, sustantivo)) {
      if (k == 0) return false;
      PonerFormaInglesaDeLectura(e, palabra, lectura, texto.substr(palabras[k].first).c_str());
      salida.AssignPChar(fuera.c_str());
      return true;
    }
    if (sustantivo != 0) {
      copia = fuera;
      desdeNombre = palabras[k].first;
      nombreEsPrimera = k == 0;
      huboNombre = true;
    }
    if (!fuera.empty()) fuera += ' ';
    fuera += palabras[k].second;
  }
  const std::string& ultima = palabras.back().second;
  if (ExistePalabraConCategoria(contexto, ultima.c_str(), 'H', 0, 255)) {
    PonerFormaInglesaDeLectura(e, palabra, lectura, ultima.c_str());
    salida.AssignPChar(fuera.c_str());
    return true;
  }
  if (huboNombre && !nombreEsPrimera) {
    PonerFormaInglesaDeLectura(e, palabra, lectura, texto.substr(desdeNombre).c_str());
  } else if (articulo != 0) {
    PonerFormaInglesaDeLectura(e, palabra, lectura, ultima.c_str());
  }
  if (articulo != 0) {
    salida.AssignPChar(fuera.c_str());
    return true;
  }
  salida.AssignPChar(huboNombre ? copia.c_str() : "");
  return huboNombre && !nombreEsPrimera;
}

void SujetoPropioSinAntecedente(TNodoEsp* clausula) {
  TNodoEsp* v = BuscarVerboDeClausula(clausula);
  if (v != nullptr && v->SujetoAntecedente == nullptr) v->SujetoPropio = 1;
}

}  // namespace parlino
