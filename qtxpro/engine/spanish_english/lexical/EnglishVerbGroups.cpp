#include "qtxpro/engine/spanish_english/lexical/EnglishVerbGroups.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/lexical/VerbGroupTypes.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

namespace {

constexpr std::array<const char*, 10> kSujetos = {"",    "I",   "you", "he", "we",
                                                  "you", "they", "she", "it", "they"};
constexpr std::array<const char*, 12> kObjetos = {"",     "me",  "you", "him",   "us",    "you",
                                                  "them", "her", "it",  "them", "to him", "to them"};
constexpr std::array<const char*, 10> kReflexivos = {
    "",           "myself",     "yourself", "himself", "ourselves",
    "yourselves", "themselves", "herself",  "itself",  "themselves"};

const char* DeTabla(std::span<const char* const> tabla, uint8_t codigo) {
  return codigo < tabla.size() ? tabla[codigo] : "";
}

const char* T(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

// The verb to conjugate: its English text, dictionary position and codes.
struct TVerboIngles {
  std::string Texto;
  int32_t Posicion = -1;
  uint16_t Rasgo1 = 0;
  uint8_t Rasgo3 = 0;
};

std::string Conjugar(TArchivosDiccionario* contexto, const TVerboIngles& v, uint8_t tiempo,
                     uint8_t persona, bool negativo) {
  TPeticionDeConjugacionInglesa p;
  p.Verbo = v.Texto.c_str();
  p.Posicion = v.Posicion;
  p.Tiempo = tiempo;
  p.RasgoIngles1 = v.Rasgo1;
  p.RasgoIngles3 = v.Rasgo3;
  p.Negativo = negativo;
  const TFormasConjugadas formas = ConjugarIngles(contexto, p);
  if (tiempo == 20 || tiempo == 21 || tiempo == 0) {
    const std::string& hecha = tiempo == 20 ? formas.Participio : formas.Gerundio;
    const std::string forma = FormaDeTabla(formas.Tabla, 1);
    if (!forma.empty() || tiempo == 0) return forma;
    return hecha;
  }
  return FormaDeTabla(formas.Tabla, persona);
}

// An English verb with the codes of its entry.
TVerboIngles VerboInglesDeTexto(TArchivosDiccionario* contexto, const TRegGlobalEsp* estado, const char* texto) {
  TVerboIngles be{texto, -1, 0, 0};
  TDLLList* lista = BuscarPalabraLista(contexto, 1, texto, 0, 0,
                                       estado == nullptr ? 0 : estado->PalabrasDeUsuarioPrimero);
  if (lista != nullptr) {
    TRegistroPalabra r;
    for (int32_t i = 0; i < lista->Count(); ++i) {
      if (lista->GetRecord(i, r) && r.ParteDeLaOracion == 9) {
        be.Posicion = r.Posicion;
        be.Rasgo1 = r.RasgoIngles1;
        be.Rasgo3 = r.RasgoIngles3;
        break;
      }
    }
  }
  TerminarListaDeBusqueda(lista);
  return be;
}

TVerboIngles VerboSer(TArchivosDiccionario* contexto, const TRegGlobalEsp* estado) {
  return VerboInglesDeTexto(contexto, estado, "be");
}


std::string UltimaPalabra(const std::string& texto) {
  const std::size_t fin = texto.find_last_not_of(' ');
  if (fin == std::string::npos) return {};
  const std::size_t inicio = texto.rfind(' ', fin);
  return texto.substr(inicio == std::string::npos ? 0 : inicio + 1,
                      fin - (inicio == std::string::npos ? 0 : inicio + 1) + 1);
}

bool EsIngles(TArchivosDiccionario* contexto, const std::string& palabra, uint8_t parte) {
  if (contexto == nullptr || DictionaryLibrary.ExistePalabra == nullptr || palabra.empty()) {
    return false;
  }
  return DictionaryLibrary.ExistePalabra(contexto, palabra.c_str(), true, parte, false, nullptr);
}

bool EsInOOn(const std::string& w) { return w == "in" || w == "on"; }

bool EmpiezaCon(std::string_view texto, std::size_t desde, std::string_view prefijo) {
  return texto.size() >= desde + prefijo.size() && texto.substr(desde, prefijo.size()) == prefijo;
}

std::size_t SaltarUno(std::string_view texto, std::size_t desde,
                      std::initializer_list<std::string_view> palabras) {
  for (std::string_view w : palabras) {
    if (EmpiezaCon(texto, desde, w)) return desde + w.size();
  }
  return desde;
}

// "usually" for a habitual "soler" group, "just" for an "acabar de" one:
// after a first auxiliary or a form of "be" and its "not" ("is usually",
// "will usually go", "does not usually go", "has just left"), else before
// the verb ("usually goes").
void PonerAdverbioDeGrupo(std::string& s, std::size_t desde, bool perfecto, std::string_view adverbio) {
  const std::string delante = std::string(adverbio) + ' ';
  std::size_t i = std::min(desde, s.size());
  while (i < s.size() && s[i] == ' ') ++i;
  const std::size_t fin = std::min(s.find(' ', i), s.size());
  const std::string_view primera = std::string_view(s).substr(i, fin - i);
  const bool negada = std::string_view(s).substr(fin).starts_with(" not");
  const bool auxiliar = primera == "am" || primera == "is" || primera == "are" || primera == "was" ||
                        primera == "were" || primera == "will" || primera == "would" ||
                        (perfecto && (primera == "has" || primera == "have" || primera == "had")) ||
                        (negada && (primera == "do" || primera == "does" || primera == "did"));
  if (!auxiliar) {
    s.insert(i, delante);
    return;
  }
  std::size_t tras = fin;
  if (negada) tras += 4;
  if (tras >= s.size()) {
    s += ' ';
    s += adverbio;
  } else {
    s.insert(tras + 1, delante);
  }
}

// Reflexive pronoun of a person, the third by the subject.
const char* Reflexivo(uint8_t persona, uint8_t genero, uint8_t tipoSemantico) {
  if (persona == 3) {
    if (tipoSemantico != 3) return "itself";
    return genero == 2 ? "herself" : "himself";
  }
  return DeTabla(kReflexivos, persona);
}

void Reemplazar(std::string& texto, std::string_view de, std::string_view a) {
  const std::size_t i = texto.find(de);
  if (i != std::string::npos) texto.replace(i, de.size(), a);
}

// "No lo sabemos": a neuter "lo" that stands for a known fact is left
// unsaid after an English verb that leaves it so ("we don't know", "she
// already knows"; "we don't know it" is not what a speaker says). The
// English entry marks such a verb: its object is only a concept (complement code 2) and it
// takes a that-clause (class 3), as "know" does where "conocer"'s "know" (a
// thing or a person) does not. Anything after the verb in its clause makes
// "lo" a thing again: "lo sabe de memoria" is "knows it by heart".
bool CliticoNeutroCallado(const TLecturaEsp* l, const TNodoEsp* n, uint8_t clitico) {
  if (clitico != 8 || l->ClaseDeTraduccion != 2 || l->NumeroDeTraduccion != 3) return false;
  for (const TNodoEsp* s = n->Siguiente; s != nullptr; s = s->Siguiente) {
    if (s->Tipo != nodo::kComa) return false;
  }
  return true;
}

}  // namespace

void SustituirOnes(std::string& texto, uint8_t persona, uint8_t genero, uint8_t tipoSemantico) {
  const char* posesivo = nullptr;
  switch (persona) {
    case 1: posesivo = "my"; break;
    case 2: case 5: posesivo = "your"; break;
    case 3: posesivo = tipoSemantico != 3 ? "its" : (genero == 2 ? "her" : "his"); break;
    case 4: posesivo = "our"; break;
    case 6: posesivo = "their"; break;
    default: return;
  }
  Reemplazar(texto, "one's", posesivo);
}

bool PuedeSepararParticula(TArchivosDiccionario* contexto, const std::string& texto,
                           uint8_t particula, uint8_t subcategoria) {
  if (particula == 3 || subcategoria > 7) return false;
  if (particula != 1) {
    const std::string ultima = UltimaPalabra(texto);
    if (EsIngles(contexto, ultima, 6) && (EsInOOn(ultima) || !EsIngles(contexto, ultima, 2))) {
      return false;
    }
  }
  return true;
}

void ColocarObjetoEnGrupoVerbal(TArchivosDiccionario* contexto, std::string& texto,
                                const std::string& objeto, bool colocacion, bool perfecto,
                                uint8_t particula, bool negada, uint8_t tiempo, bool enSitio,
                                uint8_t subcategoria, std::size_t desplazamiento) {
  if (particula == 3) {
    texto += ' ';
    texto += objeto;
    return;
  }
  const std::string ultima = UltimaPalabra(texto);
  const bool preposicion = EsIngles(contexto, ultima, 6);
  const bool separable =
      particula == 1 || !preposicion || (!EsInOOn(ultima) && EsIngles(contexto, ultima, 2));
  if ((subcategoria < 8 || colocacion) && separable) {
    std::size_t i = std::min(desplazamiento, texto.size());
    while (i < texto.size() && texto[i] == ' ') ++i;
    if ((tiempo >= 4 && tiempo <= 5) || (tiempo >= 10 && tiempo <= 18) ||
        (perfecto && (tiempo == 0 || tiempo == 21))) {
      i = SaltarUno(texto, i,
                    {"have ", "haven't ", "had ", "hadn't ", "has ", "hasn't ", "having ", "will ",
                     "won't ", "would ", "wouldn't "});
    }
    if (tiempo == 2) i = SaltarUno(texto, i, {"be ", "am ", "is ", "are ", "was ", "were "});
    if (negada) {
      i = SaltarUno(texto, i,
                    {"don't ", "doesn't ", "didn't ", "did not ", "do not ", "does not ", "not "});
    }
    // The object follows the verb word, also when nothing comes after it.
    const std::size_t finVerbo = std::min(texto.find(' ', i), texto.size());
    texto.insert(finVerbo, " " + objeto);
    return;
  }
  texto += (subcategoria < 8 || enSitio) ? " " : " to ";
  texto += objeto;
}

void GenerarGrupoVerbalIngles(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              TNodoEsp* n, bool restriccion, TTira& texto) {
  texto.AssignPChar("");
  if (n == nullptr) return;
  const TLecturaEsp* l = LecturaDePalabra(estado, n->PrimeraPalabra, n->LecturaElegida);
  if (l == nullptr) return;

  // A code above 50 asks, once, for a leading "be " of the form to go.
  const bool sinBe = n->CodigoVerbal > 50;
  if (sinBe) n->CodigoVerbal = static_cast<uint8_t>(n->CodigoVerbal - 50);
  const uint8_t modo = n->CodigoVerbal;

  const TVerboIngles delLector{T(l->FormaInglesa), l->PosicionInglesa,
                              static_cast<uint16_t>(l->ConjugacionInglesa), l->IrregularidadInglesa};
  // "dejar de" + infinitive: "stop" carries the tense and the person, the
  // reading's verb follows as a gerund with the objects after it.
  const bool dejarDe = l->TipoDeGrupoVerbal == grupo_verbal::kDejarDe;
  const TVerboIngles verbo = dejarDe ? VerboInglesDeTexto(contexto, estado, "stop") : delLector;
  const uint8_t grupo = (l->TipoDeGrupoVerbal == 3 || l->TipoDeGrupoVerbal == 4)
                            ? l->TipoDeGrupoVerbal
                            : 0;
  bool perfecto = l->EsFormaCompuesta != 0;
  const bool continuo = l->TieneGerundio != 0;
  const bool pasiva1 = l->MarcaPasiva1 != 0;
  const bool pasiva = pasiva1 || l->MarcaPasiva2 != 0;
  bool negada = l->Negada != 0;
  const uint8_t sub = l->Subcategoria;
  const uint8_t particula = l->NumeroDeTraduccion;
  const uint8_t escrito = l->SujetoEscrito;
  uint8_t t = l->TiempoVerbal;
  // "soler" + infinitive: the infinitive's verb, done as a habit.
  const bool habitual = l->TipoDeGrupoVerbal == 5;
  uint8_t persona = n->PersonaVerbo;
  auto participio = [&] { return Conjugar(contexto, verbo, 20, 1, false); };
  auto gerundio = [&] { return Conjugar(contexto, verbo, 21, 1, false); };
  auto gerundioDejado = [&] {
    std::string forma = Conjugar(contexto, delLector, 21, 1, false);
    SustituirOnes(forma, persona == 0 || persona > 6 ? 1 : persona, n->Genero, n->TipoSemantico);
    return forma;
  };

  // With an object clitic the past reads as a simple past.
  const uint8_t c1Original = n->CliticoPrimero;
  if (t == 2 && !habitual && ((c1Original >= 1 && c1Original <= 5) || c1Original == 11)) t = 3;
  const uint8_t tiempoDeLaLectura = t;

  // The subject, or the infinitive's "to".
  std::string s;
  bool negacionEscrita = false;
  if (t != 0 || grupo != 0 || l->FormaInglesaRehecha != 0) {
    if (n->SujetoThere != 0) {
      s = "there ";
    } else if ((escrito != 0 || TieneSujetoPropioNodo(n) != 0) && t >= 1 && t <= 19 && t != 9) {
      std::string pronombre;
      if (!pasiva1) {
        if (persona == 3 && escrito != 0) {
          pronombre = DeTabla(kSujetos, escrito);
        } else if (n->SujetoUno != 0) {
          pronombre = "one";
        } else {
          pronombre = DeTabla(kSujetos, n->PronombreSujeto);
        }
      } else if (sub < 8) {
        if (n->SujetoUno != 0) {
          pronombre = "one";
        } else {
          const uint8_t codigo = n->PronombreSujeto;
          pronombre = (codigo == 0 || codigo == 3) ? "it" : DeTabla(kSujetos, codigo);
          // "it" is a third person even when no code was set.
          persona = codigo == 0 ? 3 : codigo;
        }
      } else if (n->PronombreSujeto != 0) {
        pronombre = DeTabla(kSujetos, n->PronombreSujeto);
        persona = n->PronombreSujeto;
      } else {
        pronombre = DeTabla(kSujetos, escrito);
        persona = escrito;
      }
      n->PersonaVerbo = persona;
      if (!pronombre.empty()) s = pronombre + " ";
    }
  } else {
    s = negada ? "not to " : "to ";
    negacionEscrita = negada;
  }
  const std::size_t desplazamiento = s.size();
  std::size_t desplazamientoDelObjeto = desplazamiento;

  // Under an English modal the verb is a bare infinitive.
  const bool bajoModal = modo >= 1 && modo <= 7 && modo != 5;
  if (bajoModal) {
    if (modo == 2) s += "have ";
    persona = 1;
    t = t >= 10 ? 20 : 0;
    // Said once: an infinitive's "not to " already holds it.
    if (negada && !negacionEscrita) s += "not ";
    negada = false;
  }

  const uint8_t personaForma = (persona == 0 || persona > 6) ? 1 : persona;
  const bool conGrupo = grupo != 0 && modo != 1;
  // The habit of "soler": under the auxiliary a question put first, the
  // bare verb follows "use to" or "usually" ("did he use to come?", "does
  // he usually come?"); the imperfect is "used to" + the bare verb; any
  // other form takes "usually" once its objects are in.
  bool usually = false;
  if (habitual && bajoModal && tiempoDeLaLectura != 0) {
    s += tiempoDeLaLectura == 2 ? "use to " : "usually ";
    desplazamientoDelObjeto = s.size();
  } else if (habitual && t != 2) {
    usually = true;
  }
  if (habitual && t == 2) {
    s += negada ? "did not use to " : "used to ";
    desplazamientoDelObjeto = s.size();
    if (continuo) {
      s += "be " + (pasiva ? participio() : gerundio());
    } else if (perfecto) {
      s += std::string("have ") + (pasiva ? "been " : "") + participio();
    } else if (pasiva) {
      s += "be " + participio();
    } else {
      std::string forma = verbo.Texto;
      SustituirOnes(forma, personaForma, n->Genero, n->TipoSemantico);
      s += forma;
    }
  } else if (conGrupo) {
    // "poder" and "deber".
    if (grupo == 3) {
      if (modo == 6) perfecto = true;
      if (modo == 3) {
        s += "be able to ";
      } else if (perfecto) {
        s += "may ";
      } else {
        switch (t) {
          case 0: s += "to be able to "; break;
          case 1: s += "can "; break;
          case 2: case 3: s += "could "; break;
          case 4: s += "will be able to "; break;
          case 5: s += pasiva ? "could " : "would be able to "; break;
          case 6: case 7: case 8: case 9: s += "may "; break;
          default: s += "could "; perfecto = true; break;
        }
      }
      if (negada && (t < 4 || t == 5)) s += "not ";
    } else {
      if (modo == 4) {
        s += "have to ";
      } else {
        if (modo == 7) perfecto = true;
        if (perfecto) {
          s += "should ";
        } else {
          switch (t) {
            case 1: s += "must "; break;
            case 2: case 3: s += "should "; perfecto = true; break;
            case 4: s += "will have to "; break;
            case 5: case 6: case 7: case 8: case 9: s += "should "; break;
            default: s += "should "; perfecto = true; break;
          }
        }
      }
      if (negada) s += "not ";
    }
    // The object follows the governed verb, not the modal ("can see it",
    // "may have seen it"; "can it see" otherwise).
    if (continuo) {
      s += perfecto ? "have been " : "be ";
      desplazamientoDelObjeto = s.size();
      s += pasiva ? participio() : gerundio();
    } else if (perfecto) {
      s += "have ";
      if (pasiva) s += "been ";
      desplazamientoDelObjeto = s.size();
      s += participio();
    } else if (pasiva) {
      s += "be ";
      desplazamientoDelObjeto = s.size();
      s += participio();
    } else {
      desplazamientoDelObjeto = s.size();
      s += verbo.Texto;
    }
  } else if (continuo) {
    // Progressive.
    if (modo != 5 && modo != 8) {
      s += Conjugar(contexto, VerboSer(contexto, estado), t == 2 ? 3 : t, personaForma, negada);
      s += ' ';
    }
    if (modo == 8) s += "be ";
    s += pasiva ? participio() : gerundio();
  } else if (t != 0) {
    // A finite form, a participle or a gerund.
    if (pasiva) {
      s += Conjugar(contexto, VerboSer(contexto, estado), t == 20 ? 3 : t, personaForma, negada);
      s += ' ' + participio();
    } else if (perfecto && t == 21) {
      s += "having " + participio();
    } else {
      uint8_t p = personaForma;
      if (t == 9 && (l->Persona == 3 || l->Persona == 6) && l->Persona == p) p = p - 1;
      // The Spanish imperfect describes or tells what went on: the English
      // simple past ("era alto": he was tall, "intentaba abrirla": he tried
      // to open it); a habit has "soler" ("used to") of its own.
      const uint8_t tiempoIngles = t == 2 ? 3 : t;
      std::string forma = Conjugar(contexto, verbo, tiempoIngles, p, negada && t != 21);
      if (persona == 3 && (n->Genero == 2 || n->TipoSemantico != 3)) {
        const char* su = n->TipoSemantico == 3 ? " her " : " its ";
        if (forma.find(" his ") != std::string::npos) {
          Reemplazar(forma, " his ", su);
        } else {
          Reemplazar(forma, " himself", n->TipoSemantico == 3 ? " herself" : " itself");
        }
      }
      if (t == 21 && negada) s += l->GerundioForzado != 0 ? "not " : "no ";
      if (t == 21) SustituirOnes(forma, personaForma, n->Genero, n->TipoSemantico);
      s += forma;
      if (dejarDe) {
        s += ' ';
        desplazamientoDelObjeto = s.size();
        s += gerundioDejado();
      }
    }
  } else {
    // The infinitive.
    std::string forma = verbo.Texto;
    if (sinBe && forma.rfind("be ", 0) == 0) {
      forma.erase(0, 3);
    } else if (perfecto) {
      forma = "have " + participio();
    }
    SustituirOnes(forma, personaForma, n->Genero, n->TipoSemantico);
    s += forma;
    if (dejarDe) {
      s += ' ';
      desplazamientoDelObjeto = s.size();
      s += gerundioDejado();
    }
  }

  // Object clitics.
  auto normal = [](uint8_t c) -> uint8_t { return c == 11 ? 6 : (c == 10 ? 3 : c); };
  uint8_t c1 = normal(n->CliticoPrimero);
  uint8_t c2 = normal(n->CliticoSegundo);
  // The reflexive mark is the clitic-resolved byte: the transfer sets it where
  // it leaves a reflexive clitic for the verb group to say, and writes the
  // pronoun itself after an object phrase otherwise. A pronominal headword is
  // not enough: "casarse" is "get married", not "get married yourself".
  const bool reflexivo = l->MarcaDeRegla != 0;
  const uint8_t restr = (l->SePronominal != 0 && l->SegundoRasgo == 12) ? l->PrimerRasgo : l->Genero;
  const bool admitePersonas = TipoSemanticoCumpleRestriccion(3, restr);
  auto objetoDe = [](uint8_t c) { return std::string(DeTabla(kObjetos, c)); };
  if (c2 != 0) {
    if (restriccion && c1 != 0 && (c2 == 3 || c2 == 7 || c2 == 8) && sub <= 7) {
      const bool persona8 = c2 != 8 || (!TipoSemanticoCumpleRestriccion(1, restr) &&
                                        !TipoSemanticoCumpleRestriccion(2, restr));
      c2 = (admitePersonas && persona8) ? (c2 == 7 ? 7 : 3) : 8;
    }
    std::string segundo = objetoDe(c2);
    if (c2 == 7 && l->ClaseDeTraduccion == 1) segundo = "it";
    if (c2 == 8 && l->ClaseDeTraduccion == 3) segundo = "him";
    if (particula == 1 && c1 != 0 && PuedeSepararParticula(contexto, s, particula, sub)) {
      ColocarObjetoEnGrupoVerbal(contexto, s, objetoDe(c1), false, perfecto, particula, negada, t,
                                 false, sub, desplazamientoDelObjeto);
      s += " " + segundo;
    } else if (c1 != 0) {
      ColocarObjetoEnGrupoVerbal(contexto, s, segundo, false, perfecto, particula, negada, t, false,
                                 sub, desplazamientoDelObjeto);
      s += " to ";
      s += reflexivo ? (c1 == 3 ? Reflexivo(3, n->Genero, n->TipoSemantico) : DeTabla(kReflexivos, c1))
                     : DeTabla(kObjetos, c1);
    } else {
      s += " to " + segundo;
    }
  } else if (c1 != 0) {
    if (restriccion && (c1 == 3 || c1 == 7 || c1 == 8) && l->SeNoPronominal == 0 &&
        n->CliticoPendiente == 0 && sub <= 7 && !admitePersonas) {
      c1 = 8;
    }
    if (CliticoNeutroCallado(l, n, c1)) {
      // Nothing to write.
    } else if (!pasiva1) {
      const bool enSitio = sub > 7 && l->SePronominal != 0 && l->SegundoRasgo == 12;
      // A verb without an object of its own whose English form brings one
      // ("give a hand") takes the pronoun right after its English verb
      // ("give him a hand"), where the transfer puts an object with "a".
      const bool trasVerbo = TieneObjetoIncorporado(contexto, estado, n->PrimeraPalabra,
                                                    n->LecturaElegida);
      ColocarObjetoEnGrupoVerbal(contexto, s, objetoDe(c1), trasVerbo, perfecto, particula,
                                 negada, t, enSitio, sub, desplazamientoDelObjeto);
    } else if (sub < 8) {
      s += " to " + objetoDe(c1);
    }
  }

  // Reflexive: the node's person, which an English modal does not change
  // ("he can wash himself").
  if (c2 == 0 && reflexivo) {
    const std::string pronombre = Reflexivo(n->PersonaVerbo, n->Genero, n->TipoSemantico);
    if (!pronombre.empty()) s += ' ' + pronombre;
  }

  if (usually) PonerAdverbioDeGrupo(s, desplazamiento, perfecto || (t >= 10 && t <= 18), "usually");
  if (l->TipoDeGrupoVerbal == grupo_verbal::kRecienHecho) PonerAdverbioDeGrupo(s, desplazamiento, true, "just");
  // After the clitic objects and the reflexive: "he called me again".
  if (l->TipoDeGrupoVerbal == grupo_verbal::kOtraVez) s += " again";

  // First-person-plural imperative.
  if (t == 9 && persona == 4) s = "Let's " + s;

  // 11.
  if (sinBe) n->CodigoVerbal = static_cast<uint8_t>(n->CodigoVerbal + 50);
  texto.AssignString(s);
}

void PonerPersonaDeNodo(TNodoEsp* nodo, uint8_t persona) {
  if (nodo != nullptr) nodo->PersonaVerbo = persona;
}

void PonerPronombreSujetoDeNodo(TRegGlobalEsp* estado, TNodoEsp* nodo, uint8_t codigo) {
  if (nodo == nullptr) return;
  if (codigo == 3 && (estado == nullptr || estado->AutorMasculino == 0) &&
      ObtenerSubcategoriaDeLectura(estado, nodo->PrimeraPalabra, nodo->LecturaElegida) != 6) {
    codigo = 7;
  }
  nodo->PronombreSujeto = codigo;
}

void PonerSujetoPropioDeNodo(TNodoEsp* nodo, uint8_t indicador) {
  if (nodo != nullptr) nodo->SujetoPropio = indicador;
}

uint8_t TieneSujetoPropioNodo(const TNodoEsp* nodo) {
  return nodo == nullptr ? 1 : nodo->SujetoPropio;
}

}  // namespace parlino
