#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestSteps.h"
#include "qtxpro/engine/english_spanish/lexical/EnglishLexicalAnalysis.h"

#include <cstring>
#include <string>
#include <utility>

#include "common/DLLList.h"
#include "common/MiTira.h"
#include "common/TablasDePalabrasDelMotor.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/CharacterTests.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/lexical/CompoundJoining.h"
#include "qtxpro/engine/english_spanish/lexical/ExpressionRecognizer.h"
#include "qtxpro/engine/english_spanish/lexical/HyphenSlashCompounds.h"
#include "qtxpro/engine/english_spanish/lexical/LexicalPasses.h"
#include "qtxpro/engine/english_spanish/lexical/LiteralSenses.h"
#include "qtxpro/engine/english_spanish/lexical/SenseGathering.h"
#include "qtxpro/engine/english_spanish/lexical/SentenceWordList.h"
#include "qtxpro/engine/english_spanish/lexical/VerbGroupSenses.h"
#include "qtxpro/engine/english_spanish/lexical/VerbGroups.h"
#include "qtxpro/engine/english_spanish/word_order/LexicalJoins.h"
#include "qtxpro/engine/english_spanish/word_order/NumberPhrases.h"
#include "qtxpro/engine/english_spanish/word_order/SenseListQueries.h"
#include "qtxpro/engine/english_spanish/word_order/SentenceReset.h"

namespace parlino {
namespace {

constexpr uint8_t kSinCategoria = 255;
// Words this long or longer get no dictionary senses.
constexpr std::size_t kLargoMaximoDePalabra = 100;
// The word-order mark of bracketed text kept untranslated.
constexpr uint8_t kOrdenSinTraducir = 10;

std::string Texto(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

bool Igual(const std::string& a, const char* b) { return CompararConApostrofos(a.c_str(), b) == 0; }

TRegAcepcion& Sentido(TColeccion* lista, int32_t j) {
  return static_cast<TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)))->Registro();
}

// A Spanish infinitive without "rse" or its final "r" (trabajar: trabaja),
// to which the agent and -able endings are added.
std::string RaizDeInfinitivo(std::string t) {
  if (t.size() > 3 && t.compare(t.size() - 3, 3, "rse") == 0) {
    t.resize(t.size() - 3);
  } else if (!t.empty()) {
    t.pop_back();
  }
  return t;
}

bool EsFormaDeDo(const std::string& t) {
  return Igual(t, "do") || Igual(t, "does") || Igual(t, "did");
}

bool EsGuionLibre(const TFicha* f) {
  return f != nullptr && f->Tipo == tipo_ficha::kCorchete && EsTiraGuion(f->Texto);
}

bool EsGuionDeFicha(const TFicha* f) { return f != nullptr && EsTiraGuion(f->Texto); }

// The working and source token lists of one sentence, kept parallel.
class Fichas {
 public:
  Fichas(TColeccion* trabajo, TColeccion* fuente) : trabajo_(trabajo), fuente_(fuente) {}

  int32_t Cuenta() const { return trabajo_->Count; }
  TFicha* En(int32_t i) const {
    return (i < 0 || i >= trabajo_->Count) ? nullptr
                                           : static_cast<TFicha*>(trabajo_->ObtenerEn(static_cast<uint16_t>(i)));
  }
  TFicha* Fuente(int32_t i) const {
    return (fuente_ == nullptr || i < 0 || i >= fuente_->Count)
               ? nullptr
               : static_cast<TFicha*>(fuente_->ObtenerEn(static_cast<uint16_t>(i)));
  }
  std::string TextoEn(int32_t i) const {
    const TFicha* f = En(i);
    return f == nullptr ? "" : Texto(f->Texto);
  }
  TColeccion* Trabajo() const { return trabajo_; }
  TColeccion* ListaFuente() const { return fuente_; }

  // Token a joins token n in both lists: the working texts are concatenated
  // (unless `conservarTexto`), the source texts joined with `separador` and
  // the source end offset taken from a; a is deleted from both.
  void Unir(int32_t n, int32_t a, const char* separador, bool conservarTexto = false) {
    TFicha* fn = En(n);
    TFicha* fa = En(a);
    if (fn == nullptr || fa == nullptr) return;
    if (!conservarTexto) fn->Texto.AppendPChar(Texto(fa->Texto).c_str());
    fn->Fin = fa->Fin;
    delete fa;
    trabajo_->BorrarEn(static_cast<uint16_t>(a));
    TFicha* sn = Fuente(n);
    TFicha* sa = Fuente(a);
    if (sn != nullptr && sa != nullptr) {
      sn->Texto.AppendPChar(separador);
      sn->Texto.AppendPChar(Texto(sa->Texto).c_str());
      sn->Fin = sa->Fin;
      delete sa;
      fuente_->BorrarEn(static_cast<uint16_t>(a));
    }
  }

  // Deletes token i from both lists.
  void Borrar(int32_t i) {
    for (TColeccion* c : {trabajo_, fuente_}) {
      if (c == nullptr || i >= c->Count) continue;
      delete static_cast<TFicha*>(c->ObtenerEn(static_cast<uint16_t>(i)));
      c->BorrarEn(static_cast<uint16_t>(i));
    }
  }

  void PonerTexto(int32_t i, const std::string& texto, bool tambienFuente) {
    if (TFicha* f = En(i)) f->Texto.AssignString(texto);
    if (tambienFuente) {
      if (TFicha* f = Fuente(i)) f->Texto.AssignString(texto);
    }
  }

 private:
  TColeccion* trabajo_;
  TColeccion* fuente_;
};

// The working context of the word being analysed.
struct Palabra {
  std::string texto;
  uint8_t tipoMayusculas = 0;
  TTira puntuacionPrevia{1, 1};
  uint8_t prefijo = 0;
  std::string textoPrefijo;
  uint8_t comillaInicial = 0;
  bool hallada = false;
  bool grupoVerbal = false;
  bool probandoPlural = false;
  // The "counted" flag of the second number try; no step of the analysis
  // says what sets it.
  bool contado = false;
  bool siguienteConMayuscula = false;
  bool siguienteApostrofo = false;
  bool siguienteSustantivoConMayuscula = false;
  bool absorbida = false;
  bool pideToBe = false;
  bool enGerundio = false;
  bool admitirExpresiones = true;
  // A currency or unit sign written with the figure ("\x80" "5", "20\xB0C"): the figure is
  // analysed alone and its literal keeps the sign where it stood.
  std::string signoAntes;
  std::string signoDespues;
};

class Analizador {
 public:
  Analizador(TArchivosDiccionario* contexto, TRegGlobalIng* e, TColeccion* trabajo,
             TColeccion* fuente, uint8_t signoA)
      : c_(contexto), e_(e), f_(trabajo, fuente), signoA_(signoA),
        agregadas_(e->PalabrasDeUsuarioPrimero) {}

  void Ejecutar();
  uint8_t Patron() const { return e_->PatronDeMayusculas; }

 private:
  void CalcularPatron();
  // One pass of the main loop at i; false when the token list changed and
  // the same index is to be analysed again.
  bool AnalizarEn(int32_t& i);
  bool ProcesarSignoDePuntuacion(int32_t& i, bool& terminada);
  bool UnirCorchetes(int32_t i);
  void AnalizarPalabra(int32_t& i, TColeccion* lista, bool& repetir);
  bool ProbarUnidades(int32_t& i, TColeccion* lista, bool& repetir);
  void SentidosOrdinarios(int32_t i, TColeccion* lista);
  // A word token follows token k (blanks aside).
  bool SiguePalabraTras(int32_t k) const {
    for (int32_t j = k + 1; j < f_.Cuenta(); ++j) {
      const uint8_t tipo = f_.En(j)->Tipo;
      if (tipo == tipo_ficha::kBlancos) continue;
      return tipo == tipo_ficha::kPalabra;
    }
    return false;
  }
  void SentidosDeNumero(int32_t i, TColeccion* lista, uint8_t categoriaQueLoImpide);
  // `agentes`: an "-er" word may be read as the agent noun of its verb.
  void Recursos(int32_t i, TColeccion* lista, bool agentes = true);
  // `continuacion` -5 looks `texto` up; otherwise the search goes on from the dictionary
  // entry at `posicion` with that expression class.
  bool ProbarExpresion(int32_t i, const std::string& texto, TColeccion* lista, bool soloSiPreposicion,
                       const char* soloTexto, int32_t posicion = 0, int32_t continuacion = -5);
  bool AgregarDeDiccionario(const std::string& texto, TColeccion* lista, bool plural,
                            uint8_t haciaMente = 0, int32_t formacion = 0);
  void TerminarPalabra(int32_t& i, TColeccion* lista);
  void SepararSignoDeCifra(int32_t i);
  TOpcionesDeDiccionario Opciones() const;
  // What the compound rules are told of the word at i (w) and of x; the
  // texts must outlive the record.
  TCompuesto Compuesto(int32_t i, TColeccion* lista, const std::string& w,
                       const std::string& x) const;

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  Fichas f_;
  uint8_t signoA_;
  uint8_t agregadas_;
  bool titulo_ = false;
  bool entreGuiones_ = false;
  int32_t cadenaDeGuiones_ = 0;
  int32_t corridaDeMayusculas_ = 0;
  bool numeroAntesDeGuion_ = false;
  Palabra p_;
};

TCompuesto Analizador::Compuesto(int32_t i, TColeccion* lista, const std::string& w,
                                 const std::string& x) const {
  TCompuesto c;
  c.Indice = i;
  c.ComillaInicial = p_.comillaInicial;
  c.SignoA = signoA_;
  c.Prefijo = p_.prefijo;
  c.Lista = lista;
  c.Primera = w.c_str();
  c.Segunda = x.c_str();
  return c;
}

TOpcionesDeDiccionario Analizador::Opciones() const {
  TOpcionesDeDiccionario o;
  o.InicioDeOracion = e_->AlInicioDeOracion;
  TOpcionesDeAcepciones& a = o.Acepciones;
  a.Patron = e_->PatronDeMayusculas;
  a.SustantivoSigue = p_.siguienteSustantivoConMayuscula ? 1 : 0;
  a.EntreComillas = p_.comillaInicial;
  a.ApostrofoSigue = p_.siguienteApostrofo ? 1 : 0;
  a.TipoMayusculas = p_.tipoMayusculas;
  a.Prefijo = p_.prefijo;
  a.SoloPlural = p_.probandoPlural ? 1 : 0;
  return o;
}

bool Analizador::AgregarDeDiccionario(const std::string& texto, TColeccion* lista, bool plural,
                                      uint8_t haciaMente, int32_t formacion) {
  if (texto.empty() || texto.size() >= kLargoMaximoDePalabra) return false;
  TOpcionesDeDiccionario o = Opciones();
  o.Acepciones.SoloPlural = plural ? 1 : 0;
  o.Acepciones.HaciaMente = haciaMente;
  o.Acepciones.Formacion = formacion;
  TTira t(1, 1);
  t.AssignString(texto);
  uint8_t propio = 0;
  return AgregarAcepcionesDeDiccionario(c_, e_, o, lista, t, propio);
}

bool Analizador::ProbarExpresion(int32_t i, const std::string& texto, TColeccion* lista,
                                 bool soloSiPreposicion, const char* soloTexto, int32_t posicion,
                                 int32_t continuacion) {
  if (!p_.admitirExpresiones || texto.empty() ||
      static_cast<int32_t>(texto.size()) >= kLargoMaximoDeExpresion) {
    return false;
  }
  TExpresionReconocida r;
  if (!ReconocerExpresionVerbal(c_, texto.c_str(), posicion, continuacion, f_.Trabajo(), i + 1,
                                e_->AlInicioDeOracion, r, 1, agregadas_, entreGuiones_ ? 1 : 0)) {
    return false;
  }
  const std::string expresion = Texto(r.Expresion);
  if (soloTexto != nullptr && !Igual(expresion, soloTexto)) return false;
  if (soloSiPreposicion) {
    const std::size_t blanco = expresion.find(' ');
    if (blanco == std::string::npos) return false;
    std::string segunda = expresion.substr(blanco + 1);
    segunda = segunda.substr(0, segunda.find(' '));
    uint8_t indicador = 0;
    if (!ExistePalabraEnDiccionario(c_, segunda.c_str(), 1, 6, indicador, agregadas_)) return false;
  }
  TOpcionesDeDiccionario o = Opciones();
  o.Acepciones.ModoExpresion = 1;
  o.CruzaGuion = r.CruzaGuion;
  o.VariasExpresiones = r.VariasExpresiones;
  o.SigueY = r.SigueY;
  o.SigueO = r.SigueO;
  o.SiguePreposicion = r.SiguePreposicion;
  o.SigueFuncional = r.SigueFuncional;
  o.SigueFin = r.SigueFin;
  o.SiguePosesivo = r.SiguePosesivo;
  o.SiguePalabra = r.SiguePalabra;
  TTira t(1, 1);
  t.Assign(r.Expresion);
  uint8_t propio = 0;
  return AgregarAcepcionesDeDiccionario(c_, e_, o, lista, t, propio);
}

void Analizador::CalcularPatron() {
  const int32_t n = f_.Cuenta();
  titulo_ = false;
  if (n <= 2) {
    if (n == 2 && e_->TerminaEnExclamacion != 0) {
      bool ok = true;
      for (int32_t k = 0; k < 2 && ok; ++k) {
        const TFicha* f = f_.En(k);
        const std::string t = Texto(f->Texto);
        ok = f->Tipo == tipo_ficha::kPalabra && ObtenerTipoDeMayusculas(t.c_str()) == 1 &&
             !TieneEntradaDeCategoria(c_, t.c_str(), 'H', 5, agregadas_) &&
             !TieneEntradaDeCategoria(c_, t.c_str(), 'H', 4, agregadas_);
      }
      if (ok) {
        e_->PatronDeMayusculas = 1;
        titulo_ = true;
      }
    }
  } else {
    uint8_t patron = 255;
    bool todasIniciales = true;
    bool primera = true;
    // Every sentence opens with a capital and "I" always has one: a pattern of
    // initials needs another word that has its own.
    bool inicialesConfirmadas = false;
    for (int32_t k = 0; k < n; ++k) {
      const TFicha* f = f_.En(k);
      if (f->Tipo != tipo_ficha::kPalabra) continue;
      const std::string t = Texto(f->Texto);
      uint8_t tipo = static_cast<uint8_t>(ObtenerTipoDeMayusculas(t.c_str()));
      if (tipo != 1) todasIniciales = false;
      bool tieneLetra = false;
      for (char ch : t) {
        if (EsMayuscula(ch) || EsMinuscula(ch) || ch == ' ') tieneLetra = true;
      }
      if (tipo == 0 && !tieneLetra) {
        if (patron == 255) continue;
        tipo = patron;
      } else if (tipo == 1 && t.size() == 1 && patron == 2) {
        tipo = 2;
      } else if (tipo == 1 && EsSaludoOAbreviatura(t.c_str())) {
        tipo = 0;
      }
      if (primera) {
        patron = tipo;
        primera = false;
      } else if (tipo == 1 && t.size() > 1) {
        inicialesConfirmadas = true;
      }
      if (tipo != patron && !t.empty()) {
        // One lookup of the word for all the categories asked.
        ListaDeBusqueda entradas(BuscarPalabraLista(c_, 1, t.c_str(), 0, 0, agregadas_));
        // TieneEntradaDeCategoria over the entries found.
        const auto tiene = [&](char letra, uint8_t sub) {
          const auto parte = static_cast<uint8_t>(letra - 'A');
          for (int32_t e = 0; e < entradas.lista->Count(); ++e) {
            TRegistroPalabra r;
            if (!entradas.lista->GetRecord(e, r) || r.ParteDeLaOracion != parte) continue;
            TRegistroPalabra traduccion;
            if (sub == 255 || (SacarPrimeraTraduccionDeEntradaInglesa(c_, r.Posicion, parte, traduccion,
                                                                      1, agregadas_) &&
                               traduccion.Subcategoria == sub)) {
              return true;
            }
          }
          return false;
        };
        const bool funcional = tiene('B', 255) || tiene('D', 255) || tiene('E', 255) ||
                               tiene('F', 255) || tiene('G', 255) || tiene('I', 255) ||
                               tiene('A', 2) || tiene('A', 4) || tiene('A', 8);
        if (!funcional) patron = 0;
      } else if (tipo != patron) {
        patron = 0;
      }
    }
    if (patron == 1 && !inicialesConfirmadas) patron = 0;
    e_->PatronDeMayusculas = patron == 255 ? 0 : patron;
    titulo_ = todasIniciales;
  }
  if (e_->PatronDeMayusculas == 255) e_->PatronDeMayusculas = 0;
}

bool Analizador::UnirCorchetes(int32_t i) {
  if (f_.TextoEn(i) != "[") return false;
  int32_t cierre = -1;
  bool palabra = false;
  for (int32_t k = i + 1; k < f_.Cuenta(); ++k) {
    if (f_.TextoEn(k) == "]") {
      cierre = k;
      break;
    }
    if (f_.En(k)->Tipo == tipo_ficha::kPalabra) palabra = true;
  }
  if (cierre < 0 || !palabra) return false;
  for (int32_t k = i + 1; k <= cierre; ++k) {
    TFicha* fi = f_.En(i);
    fi->Texto.AppendPChar(" ");
    f_.Unir(i, i + 1, " ");
  }
  f_.En(i)->Tipo = tipo_ficha::kPalabra;
  if (TFicha* s = f_.Fuente(i)) s->Tipo = tipo_ficha::kPalabra;
  return true;
}

bool Analizador::ProcesarSignoDePuntuacion(int32_t& i, bool& terminada) {
  terminada = false;
  TFicha* f = f_.En(i);
  const std::string t = Texto(f->Texto);
  if (t == "%") {
    f->Tipo = tipo_ficha::kPalabra;
    return true;
  }
  if (t == "&") {
    f_.PonerTexto(i, "and", false);
    f->Tipo = tipo_ficha::kPalabra;
    if (TFicha* s = f_.Fuente(i)) {
      // The windows show a doubled ampersand as one.
      s->Texto.AssignPChar("&&");
      s->Tipo = tipo_ficha::kPalabra;
    }
    return false;
  }
  TColeccion* anterior = e_->LecturasPorPalabra->Count > 0
                             ? static_cast<TColeccion*>(e_->LecturasPorPalabra->ObtenerEn(
                                   static_cast<uint16_t>(e_->LecturasPorPalabra->Count - 1)))
                             : nullptr;
  if (EsGuionDeFicha(f) && t.size() <= 2 && i > 0 && anterior != nullptr && anterior->Count > 0 &&
      f_.En(i - 1)->Tipo == tipo_ficha::kPalabra) {
    Sentido(anterior, 0).ConGuion = 1;
    f_.Unir(i - 1, i, "", true);
    terminada = true;
    return false;
  }
  if (i + 1 < f_.Cuenta()) {
    // The token's text once: repeated once per character, a run of signs
    // grew with the cube of its length.
    if (p_.puntuacionPrevia.Size() > 1) p_.puntuacionPrevia.AppendPChar(" ");
    p_.puntuacionPrevia.AppendPChar(t.c_str());
    f_.Borrar(i);
    return false;
  }
  return true;
}

void Analizador::Ejecutar() {
  CalcularPatron();
  int32_t i = 0;
  while (i < f_.Cuenta()) {
    p_ = Palabra();
    while (i < f_.Cuenta() && !AnalizarEn(i)) {
      // The token list changed: the same index again.
    }
  }
}

bool Analizador::AnalizarEn(int32_t& i) {
  // A new pass keeps only the punctuation met before the word and a prefix
  // cut off it.
  {
    Palabra nueva;
    nueva.puntuacionPrevia.Assign(p_.puntuacionPrevia);
    nueva.prefijo = p_.prefijo;
    nueva.textoPrefijo = p_.textoPrefijo;
    p_ = std::move(nueva);
  }
  const bool inicio = i == 0 || (i == 1 && (EsGuionDeFicha(f_.En(0)) || f_.TextoEn(0) == "\"" ||
                                             f_.TextoEn(0) == "("));
  e_->AlInicioDeOracion = inicio ? 1 : 0;
  TFicha* actual = nullptr;
  ExpandirContraccion(f_.Trabajo(), f_.ListaFuente(), i, p_.comillaInicial, actual);
  if (actual == nullptr) return true;
  // The tokenizer keeps a currency sign with its figure ("$5"): the sign is
  // punctuation met before the number.
  if (actual->Tipo == tipo_ficha::kPalabra && actual->Texto.Data != nullptr &&
      actual->Texto.Data[0] == '$' && EsNumeroConSeparadores(actual->Texto.Data + 1)) {
    p_.puntuacionPrevia.AppendPChar("$");
    f_.PonerTexto(i, Texto(actual->Texto).substr(1), false);
  } else if (actual->Tipo == tipo_ficha::kPalabra) {
    SepararSignoDeCifra(i);
  }
  if (EsGuionLibre(actual)) {
    entreGuiones_ = !entreGuiones_;
  } else if (UnirCorchetes(i)) {
    auto* lista = new TColeccion(5, 2);
    AgregarAcepcionLiteral(e_, "[...]", lista, kSinCategoria, tipo_ficha::kPalabra, 1);
    TTira limpio(1, 1);
    limpio.Assign(f_.En(i)->Texto);
    QuitarCorchetes(limpio);
    const bool capital = limpio.Data != nullptr && EsMayuscula(limpio.Data[0]);
    for (int32_t j = 0; j < lista->Count; ++j) {
      TRegAcepcion& r = Sentido(lista, j);
      r.TextoAnexo2.Assign(limpio);
      r.MarcaDeOrden = kOrdenSinTraducir;
      if (capital) r.Subcategoria = 5;
    }
    TerminarPalabra(i, lista);
    return true;
  } else if (actual->Tipo == tipo_ficha::kSeparador) {
    bool terminada = false;
    if (!ProcesarSignoDePuntuacion(i, terminada)) {
      if (terminada) {
        p_ = Palabra();
        return true;  // a dash joined to the previous word: no new word
      }
      return false;
    }
  }
  auto* lista = new TColeccion(5, 2);
  bool repetir = false;
  AnalizarPalabra(i, lista, repetir);
  if (repetir) {
    for (int32_t j = 0; j < lista->Count; ++j) delete static_cast<TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)));
    delete lista;
    return false;
  }
  TerminarPalabra(i, lista);
  return true;
}

void Analizador::AnalizarPalabra(int32_t& i, TColeccion* lista, bool& repetir) {
  TFicha* f = f_.En(i);
  p_.texto = Texto(f->Texto);
  const std::string& w = p_.texto;
  uint8_t tipo = static_cast<uint8_t>(ObtenerTipoDeMayusculas(w.c_str()));
  if (tipo == 1 && (i == 0 || w == "I" || e_->AlInicioDeOracion != 0)) tipo = 0;
  if (tipo == 1 && w == "A" && i != 0) tipo = 2;
  p_.tipoMayusculas = tipo;

  if (i + 1 < f_.Cuenta()) {
    int32_t ultima = -1;
    if (TraducirFraseNumerica(c_, e_, i, ultima, f_.Trabajo(), lista, signoA_) && ultima > i) {
      bool trasGuion = false;
      for (int32_t k = i + 1; k <= ultima && i + 1 < f_.Cuenta(); ++k) {
        const bool guion = EsGuionDeFicha(f_.En(i + 1));
        f_.Unir(i, i + 1, (guion || trasGuion) ? "" : " ");
        trasGuion = guion;
      }
      return;
    }
    const TFicha* sig = f_.En(i + 1);
    const std::string ts = Texto(sig->Texto);
    const bool sigueGuion = EsGuionDeFicha(sig) && sig->Tipo != tipo_ficha::kCorchete;
    p_.siguienteConMayuscula = ObtenerTipoDeMayusculas(ts.c_str()) == 1;
    if (cadenaDeGuiones_ > 0 && !sigueGuion) {
      cadenaDeGuiones_ = 0;
      p_.admitirExpresiones = false;
    }
    if (corridaDeMayusculas_ > 0 && !p_.siguienteConMayuscula) {
      corridaDeMayusculas_ = 0;
      p_.admitirExpresiones = false;
    }
    if (tipo == 1 && p_.siguienteConMayuscula) ++corridaDeMayusculas_;
    if (!sigueGuion) numeroAntesDeGuion_ = false;
    p_.siguienteApostrofo = sig->Tipo == tipo_ficha::kApostrofo;
    p_.siguienteSustantivoConMayuscula =
        p_.siguienteConMayuscula && TieneEntradaDeCategoria(c_, ts.c_str(), 'H', 255, agregadas_);
  }
  if (ProbarUnidades(i, lista, repetir)) return;
  if (repetir) return;
}

// Items 1 to 12 of a word's analysis; true when the word was finished early.
bool Analizador::ProbarUnidades(int32_t& i, TColeccion* lista, bool& repetir) {
  const std::string w = p_.texto;
  const int32_t n = f_.Cuenta();
  // "o" ' "clock".
  if (Igual(w, "o") && i + 2 < n && f_.En(i + 1)->Tipo == tipo_ficha::kApostrofo &&
      Igual(f_.TextoEn(i + 2), "clock")) {
    f_.Unir(i, i + 1, "");
    f_.Unir(i, i + 1, "");
    f_.PonerTexto(i, "o'clock", false);
    AgregarAcepcionLiteral(e_, "o'clock", lista, kSinCategoria, tipo_ficha::kPalabra, 1);
    return true;
  }
  bool continuarEnPrefijo = false;
  if (i + 2 < n && EsGuionDeFicha(f_.En(i + 1))) {
    if (p_.admitirExpresiones && !EsInicioDeVerboConGuion(c_, const_cast<char*>(w.c_str())) &&
        ProbarExpresion(i, w, lista, false, nullptr)) {
      p_.hallada = true;
    } else if (IndicePrefijo(w.c_str()) != 0 && EsPalabraDelDiccionario(c_, f_.TextoEn(i + 2).c_str()) &&
               !EsGuionLibre(f_.En(i + 1))) {
      const std::string unida = w + f_.TextoEn(i + 2);
      f_.Unir(i, i + 1, "");
      f_.Unir(i, i + 1, "");
      f_.PonerTexto(i, unida, false);
      p_.texto = unida;
      continuarEnPrefijo = true;
    }
  } else if (i + 2 < n && f_.TextoEn(i + 1) == "/") {
    if (p_.admitirExpresiones && ProbarExpresion(i, w, lista, false, nullptr)) {
      p_.hallada = true;
    } else {
      const std::string x = f_.TextoEn(i + 2);
      const TCompuesto c = Compuesto(i, lista, w, x);
      if (UnirPalabrasConBarra(c_, e_, c)) {
        f_.Unir(i, i + 1, "");
        f_.Unir(i, i + 1, "");
        p_.hallada = true;
        return true;
      }
    }
  }
  if (!p_.hallada && !continuarEnPrefijo && i + 2 < n && EsGuionDeFicha(f_.En(i + 1))) {
    ++cadenaDeGuiones_;
    if (Igual(w, "million") || Igual(w, "billion") || EsNumeroConSeparadores(w.c_str()) ||
        EsPalabraDeNumero(c_, e_, w.c_str(), 1)) {
      numeroAntesDeGuion_ = true;
    }
    const TFicha* tras = f_.En(i + 3);
    if (tras == nullptr || !EsGuionDeFicha(tras) || EsGuionLibre(tras)) {
      const std::string x = f_.TextoEn(i + 2);
      const TCompuesto c = Compuesto(i, lista, w, x);
      bool hecho = false;
      if (numeroAntesDeGuion_) {
        hecho = UnirNumeroCompuesto(c_, e_, c, f_.Trabajo(), f_.ListaFuente());
      } else {
        hecho = UnirCompuestoComparativo(c_, e_, c) || UnirCompuestoBased(c_, e_, c) ||
                UnirNumeroCompuesto(c_, e_, c, f_.Trabajo(), f_.ListaFuente()) ||
                UnirCompuestoConPrefijo(c_, e_, c);
      }
      if (hecho) {
        f_.Unir(i, i + 1, "", true);
        f_.Unir(i, i + 1, "", true);
        f_.PonerTexto(i, w + "-" + x, false);
        return true;
      }
    }
  }
  // A prefix written with a dash: "pre-book" goes on as "book".
  if (!continuarEnPrefijo && IndicePrefijo(w.c_str()) != 0 && i + 2 < n &&
      EsGuionDeFicha(f_.En(i + 1))) {
    if (!EsGuionLibre(f_.En(i + 1))) {
      p_.prefijo = static_cast<uint8_t>(IndicePrefijo(w.c_str()));
      p_.textoPrefijo = w + "-";
      const std::string resto = f_.TextoEn(i + 2);
      f_.Unir(i, i + 1, "");
      f_.Unir(i, i + 1, "");
      f_.PonerTexto(i, resto, false);
      p_.texto = resto;
    }
  }
  const std::string palabra = p_.texto;
  // Verb groups.
  TGrupoVerbal g;
  {
    ListaDeBusqueda entradas(BuscarGrupoVerbal(c_, e_, f_.Trabajo(), i, g, agregadas_));
    p_.texto = f_.TextoEn(i);
    if (entradas.lista != nullptr && entradas.lista->Count() > 0) {
      TOpcionesDeFlexion o;
      o.Texto = p_.texto.c_str();
      o.CodigoModal = g.CodigoModal;
      o.Negado = g.Negado;
      o.NoSeparado = g.NoSeparado;
      o.Absorbido = g.Absorbido;
      // The field carries the do-group's count of skipped tokens, which a later
      // pass uses to move those tokens before the verb; the have-group's mark
      // for "no participle" shares it and must not move "a" in "I have a house".
      o.DatoDeGrupo = EsFormaDeDo(palabra) ? g.DatoDeGrupo : 0;
      o.Prefijo = p_.prefijo;
      o.AceptarPoder = signoA_;
      o.GrupoEnGerundio = g.GrupoEnGerundio;
      o.TipoMayusculas = p_.tipoMayusculas;
      o.EntreComillas = p_.comillaInicial;
      const int32_t antes = lista->Count;
      if (FlexionarTraduccion(c_, e_, entradas.lista, lista, o)) p_.hallada = true;
      // An expression opens with the verb's headword, not with the written form: "gave up"
      // and "is cold" reach "give up" and "be cold" from the entry the group found.
      if (g.Absorbido == 0 && lista->Count > antes) {
        const TRegAcepcion& verbo = Sentido(lista, antes);
        if (ProbarExpresion(i, Texto(verbo.TextoIngles), lista, false, nullptr, verbo.PosicionInglesa,
                            verbo.AtributoIngles6)) {
          p_.hallada = true;
        }
      }
      p_.grupoVerbal = true;
    }
  }
  p_.absorbida = g.Absorbido != 0;
  p_.pideToBe = g.PideToBe != 0;
  p_.enGerundio = g.GrupoEnGerundio != 0;
  if (!p_.absorbida) {
    SentidosOrdinarios(i, lista);
    SentidosDeNumero(i, lista, PartOfSpeech::Adjective);
    if (!p_.hallada && p_.contado) SentidosDeNumero(i, lista, PartOfSpeech::Adverb);
  }
  // Proper names. The first word of a sentence owes its capital to the sentence: when it is a
  // form the dictionary reaches only through its stem (a comparative, an -ly adverb, a noun in
  // -ness), it is that word and no name ("Smaller dogs bark."). An agent noun in "-er" is not
  // tried there: many surnames read as one ("Fisher left.").
  bool formaDeRaiz = false;
  if (e_->AlInicioDeOracion != 0 && !p_.hallada && lista->Count == 0 && !p_.absorbida) {
    Recursos(i, lista, false);
    formaDeRaiz = lista->Count > 0;
  }
  if (!formaDeRaiz) {
    const int32_t antesDelNombre = lista->Count;
    ComprobarNombrePropio(e_, lista, p_.texto.c_str(), i > 0 ? f_.TextoEn(i - 1).c_str() : nullptr,
                          i + 1 < f_.Cuenta() ? f_.TextoEn(i + 1).c_str() : nullptr, titulo_ ? 1 : 0);
    // A prefix written with a dash before a name stays in the translation
    // ("non-Jews": "no Jews"); left out, the name said the opposite. Only a
    // Spanish prefix that stands apart or ends in its own dash goes before
    // a capital as it is written.
    if (p_.prefijo != 0) {
      for (int32_t j = antesDelNombre; j < lista->Count; ++j) {
        TRegAcepcion& r = Sentido(lista, j);
        TTira prefijo(1, 1);
        ObtenerPrefijoEspanol(p_.prefijo, r.Categoria, prefijo);
        const std::string texto = prefijo.Data == nullptr ? "" : prefijo.Data;
        if (r.OpcionDeFlexion4 == 0 && !texto.empty() && (texto.back() == ' ' || texto.back() == '-')) {
          r.OpcionDeFlexion4 = p_.prefijo;
        }
      }
    }
  }
  if (lista->Count > 0) p_.hallada = true;
  if (!p_.hallada) Recursos(i, lista);
  if (!p_.hallada && lista->Count == 0) {
    const int32_t k = IndicePrefijoInicial(p_.texto.c_str());
    if (p_.prefijo == 0 && k != 0) {
      const std::string pre = PrefijosIngleses[static_cast<std::size_t>(k)];
      if (p_.texto.size() > pre.size()) {
        p_.prefijo = static_cast<uint8_t>(k);
        p_.textoPrefijo = p_.texto.substr(0, pre.size());
        f_.PonerTexto(i, p_.texto.substr(pre.size()), false);
        repetir = true;
        return false;
      }
      if (i + 1 < f_.Cuenta()) {
        // The prefix token alone: the next token carries on with its code.
        p_.prefijo = static_cast<uint8_t>(k);
        p_.textoPrefijo = p_.texto;
        const std::string resto = f_.TextoEn(i + 1);
        f_.Unir(i, i + 1, " ");
        f_.PonerTexto(i, resto, false);
        repetir = true;
        return false;
      }
    }
    // The literal keeps the word as written, with a prefix cut off before.
    const std::string literal = p_.textoPrefijo + p_.texto;
    if (EsOrdinalEnCifras(literal.c_str()) && literal.size() > 2) {
      AgregarAcepcionLiteral(e_, literal.c_str(), lista, PartOfSpeech::Adjective, tipo_ficha::kPalabra, 1);
      TRegAcepcion& r = Sentido(lista, lista->Count - 1);
      r.Traduccion.AssignString(literal.substr(0, literal.size() - 2));
      r.Subcategoria = 1;
    } else if (EsNumeroConSeparadores(literal.c_str())) {
      AgregarAcepcionLiteral(e_, literal.c_str(), lista, PartOfSpeech::Adjective, tipo_ficha::kPalabra, 8);
      TRegAcepcion& r = Sentido(lista, lista->Count - 1);
      r.Subcategoria = 8;
      TAcepcion* pronombre = CrearAcepcionDerivada(e_, static_cast<TAcepcion*>(lista->ObtenerEn(
                                                              static_cast<uint16_t>(lista->Count - 1))),
                                                   'F', 5, 255, 255);
      const uint8_t numero = (Igual(literal, "one") || literal == "1") ? 1 : 2;
      pronombre->Registro().Numero = pronombre->Registro().NumeroConcordancia = numero;
      lista->Agregar(pronombre);
    } else {
      // A comma or other sign analysed as a word keeps its kind: only a word token becomes a
      // noun. The "'s" and "'d" left by the contraction step stay words: the possessive and
      // is/has rules read them as such.
      const uint8_t tipo = f_.En(i)->Tipo == tipo_ficha::kApostrofo ? tipo_ficha::kPalabra : f_.En(i)->Tipo;
      AgregarAcepcionLiteral(e_, literal.c_str(), lista, kSinCategoria, tipo, 1);
    }
  }
  if (p_.pideToBe) ProbarExpresion(i, p_.texto, lista, false, "to be");
  MoverLecturasDerivadasAlFinal(e_, lista);
  (void)palabra;
  return false;
}

void Analizador::SentidosOrdinarios(int32_t i, TColeccion* lista) {
  const std::string w = p_.texto;
  if (w.empty() || w.size() >= kLargoMaximoDePalabra) return;
  if (c_ != nullptr && DictionaryLibrary.Despluralizar != nullptr) {
    std::string singular(w.size() + kMaxCaracteresPalabra + 1, '\0');
    if (DictionaryLibrary.Despluralizar(c_, w.c_str(), singular.data(), true, agregadas_ != 0,
                                        nullptr)) {
      std::string s = singular.c_str();
      if (!s.empty() && !Igual(s, w.c_str())) {
        p_.probandoPlural = true;
        if (AgregarDeDiccionario(s, lista, true)) p_.hallada = true;
        if (ProbarExpresion(i, s, lista, true, nullptr)) p_.hallada = true;
        // "pies": "py" and then "pie".
        if (w.size() > 3 && Igual(w.substr(w.size() - 3), "ies") && !s.empty() &&
            (s.back() == 'y' || s.back() == 'Y')) {
          const std::string otra = w.substr(0, w.size() - 1);
          if (AgregarDeDiccionario(otra, lista, true)) p_.hallada = true;
          if (ProbarExpresion(i, otra, lista, true, nullptr)) p_.hallada = true;
        }
        p_.probandoPlural = false;
      }
    }
  }
  const int32_t antes = lista->Count;
  if (AgregarDeDiccionario(w, lista, false)) {
    p_.hallada = true;
    if (e_->EsPregunta != 0 && Igual(w, "please") && lista->Count > antes) {
      TAcepcion* d = CrearAcepcionDerivada(
          e_, static_cast<TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(antes))), 'C', 8, 0, 1);
      d->Registro().Genero = 0;
      lista->Agregar(d);
    }
    // The word's own senses come first; an expression it opens joins them only as an adverb,
    // conjunction, preposition, noun or interjection ("a little", "rather than", "ice cream"):
    // pronoun and determiner expressions ("the one", "the same") would take over the article
    // that the article-and-"one" rules read word by word. A personal pronoun keeps the pronoun
    // it opens with "all" or "both" ("they all": "todos ellos").
    const int32_t previas = lista->Count;
    bool personal = false;
    bool posesivo = false;
    for (int32_t j = antes; j < previas; ++j) {
      const TRegAcepcion& r = Sentido(lista, j);
      personal = personal || (r.Categoria == PartOfSpeech::Pronoun && r.Subcategoria == 1);
      posesivo = posesivo || (r.Categoria == PartOfSpeech::Adjective && r.Subcategoria == 4);
    }
    ProbarExpresion(i, w, lista, false, nullptr);
    for (int32_t j = lista->Count - 1; j >= previas; --j) {
      const uint8_t categoria = Sentido(lista, j).Categoria;
      if (categoria != PartOfSpeech::Adjective && categoria != PartOfSpeech::Pronoun) continue;
      // Its own subject form only: "them all" stays out.
      const TRegAcepcion& r = Sentido(lista, j);
      const std::string ingles = Texto(r.TextoIngles);
      const bool abiertaPorLaPalabra = ingles.size() > w.size() && ingles[w.size()] == ' ' &&
                                       Igual(ingles.substr(0, w.size()), w.c_str());
      // "you all" stays out too: the person rule gives it the second person plural
      // ("vinisteis"), its Spanish "todos ustedes" the third.
      uint8_t persona = 0;
      if (categoria == PartOfSpeech::Pronoun && personal && abiertaPorLaPalabra &&
          r.Subcategoria == 1 && PersonaDePronombreSujeto(ingles.c_str(), persona, 0) &&
          persona != 5) {
        continue;
      }
      // A possessive "own" form with no word after it stands for its noun ("This book is my
      // own": "mío"): it is kept, and the possessive rule chooses its stressed translation; read
      // word by word "own" was the verb "poseer" or the determiner "mi propio". Before a word
      // the possessive and "own" stay apart and agree with their noun ("sus propios planos").
      if (categoria == PartOfSpeech::Adjective && posesivo && abiertaPorLaPalabra &&
          ingles.size() == w.size() + 4 && Igual(ingles.substr(w.size() + 1).c_str(), "own") &&
          !SiguePalabraTras(i + 1)) {
        continue;
      }
      // The possessive a pronoun makes with "'s" ("one's": "su") is a determiner of its own:
      // word by word, "one" read as the number and "'s" as nothing ("en uno el cuerpo").
      if (categoria == PartOfSpeech::Adjective && ingles.size() == w.size() + 2 &&
          Igual(ingles.substr(0, w.size()), w.c_str()) &&
          CompararConApostrofos(ingles.substr(w.size()).c_str(), "'s") == 0) {
        continue;
      }
      delete static_cast<TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)));
      lista->BorrarEn(static_cast<uint16_t>(j));
    }
  } else if (ProbarExpresion(i, w, lista, false, nullptr)) {
    p_.hallada = true;
  }
  if (lista->Count > 0) p_.hallada = true;
}

namespace {

bool TieneSentidoDe(const TColeccion* lista, uint8_t categoria) {
  for (int32_t j = 0; lista != nullptr && j < lista->Count; ++j) {
    if (Sentido(const_cast<TColeccion*>(lista), j).Categoria == categoria) return true;
  }
  return false;
}

bool TieneNombrePropio(const TColeccion* lista) {
  for (int32_t j = 0; lista != nullptr && j < lista->Count; ++j) {
    if (Sentido(const_cast<TColeccion*>(lista), j).NombrePropio != 0) return true;
  }
  return false;
}

// The Spanish of an ordinal written in figures that stands for its noun ("the
// 2nd one"): the written abbreviation, "2.º". The figure alone reads as a
// count ("el 2": number two); a date keeps it, and never has "one" after it.
std::string OrdinalEspanolDeCifras(const std::string& cifras) { return cifras + ".\xba"; }

// The Spanish cardinal of a whole value, or "" when it has no place in the
// digit string.
std::string CardinalDe(double valor) {
  if (valor < 1 || valor >= 1e15 || valor != static_cast<double>(static_cast<int64_t>(valor))) return "";
  const std::string cifras = std::to_string(static_cast<int64_t>(valor));
  TCifras c = CifrasVacias();
  for (std::size_t k = 0; k < cifras.size(); ++k) c[26 - cifras.size() + k] = cifras[k];
  return TextoDeCardinal(c);
}

}  // namespace

// A number word the dictionary gives no adjective reading ("million" in a
// small dictionary, "5,000" written as a word) or an ordinal in figures
// before "one"/"ones" ("the 2nd one"): number readings, with the following
// "one"/"ones" joined to the word.
void Analizador::SentidosDeNumero(int32_t i, TColeccion* lista, uint8_t categoriaQueLoImpide) {
  const std::string w = p_.texto;
  if (i + 1 >= f_.Cuenta() || Igual(w, "number") || Igual(w, "after")) return;
  const std::string siguiente = f_.TextoEn(i + 1);
  const bool one = Igual(siguiente, "one");
  const bool ones = Igual(siguiente, "ones");
  const bool ordinal = EsOrdinalEnCifras(w.c_str()) && w.size() > 2 && (one || ones);
  if (!ordinal && !EsPalabraDeNumero(c_, e_, w.c_str(), 1)) return;
  if (TieneSentidoDe(lista, categoriaQueLoImpide) || TieneNombrePropio(lista)) return;
  const TColeccion* lecturas = e_->LecturasPorPalabra;
  const TColeccion* previa =
      lecturas->Count > 0 ? static_cast<const TColeccion*>(lecturas->ObtenerEn(static_cast<uint16_t>(lecturas->Count - 1)))
                          : nullptr;
  if (!ComprobarSustantivoAnteSiguiente(c_, previa, lista, agregadas_, w.c_str())) return;
  std::string valor = w;
  // A figure stays in figures, as its literal reading does: Spanish writes
  // years, dates and counts in figures too ("el premio Nobel de 2016", "el 3
  // de mayo"); only a number word is spelled out, and an ordinal before
  // "one" keeps its ordinal sign ("el 2.º").
  std::string traduccion = ordinal ? OrdinalEspanolDeCifras(w.substr(0, w.size() - 2))
                           : EsNumeroConSeparadores(w.c_str()) ? w
                                                                : CardinalDe(ValorDeNumeroIngles(valor));
  if (traduccion.empty()) traduccion = w;
  uint8_t numero = (Igual(w, "one") || w == "1" || ordinal) ? 1 : 2;
  std::string ingles = w;
  if (one || ones) {
    f_.Unir(i, i + 1, " ", true);
    numero = one ? 1 : 2;
    ingles += " " + siguiente;
  }
  AgregarAcepcionLiteral(e_, ingles.c_str(), lista, PartOfSpeech::Adjective, tipo_ficha::kPalabra,
                         ordinal ? 1 : kSubcategoriaNumero);
  TRegAcepcion& r = Sentido(lista, lista->Count - 1);
  r.Traduccion.AssignString(traduccion);
  r.Subcategoria = ordinal ? 1 : kSubcategoriaNumero;
  r.MarcaOrdinal = ordinal ? 1 : 0;
  TomarInstantaneaAcepcion(r);
  TAcepcion* pronombre = CrearAcepcionDerivada(
      e_, static_cast<TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(lista->Count - 1))), 'F', 5, 255, 255);
  pronombre->Registro().Numero = pronombre->Registro().NumeroConcordancia = numero;
  lista->Agregar(pronombre);
  p_.hallada = true;
}

// The word-formation fallbacks: -ness, comparatives, -er/-or, -able, -ly.
void Analizador::Recursos(int32_t i, TColeccion* lista, bool agentes) {
  const std::string w = p_.texto;
  if (w.size() >= kLargoMaximoDePalabra) return;
  std::string raiz;
  uint8_t plural = 0;
  const auto reunir = [&](const std::string& texto, uint8_t haciaMente) {
    auto* tmp = new TColeccion(5, 2);
    AgregarDeDiccionario(texto, tmp, false, haciaMente);
    return tmp;
  };
  const auto liberar = [](TColeccion* tmp) {
    for (int32_t j = 0; j < tmp->Count; ++j) delete static_cast<TAcepcion*>(tmp->ObtenerEn(static_cast<uint16_t>(j)));
    delete tmp;
  };
  if (EsSustantivoEnNess(c_, w.c_str(), raiz, plural, agregadas_)) {
    TColeccion* tmp = reunir(raiz, 0);
    for (int32_t j = 0; j < tmp->Count; ++j) {
      TRegAcepcion r = Sentido(tmp, j);
      if (r.Categoria != PartOfSpeech::Adjective) continue;
      r.Categoria = PartOfSpeech::Noun;
      r.Subcategoria = 2;
      r.GeneroTraduccion = 0;
      r.Genero = 0;
      r.Numero = r.NumeroConcordancia = (plural != 0 || p_.probandoPlural) ? 2 : 1;
      r.TextoIngles.AssignString(w);
      TomarInstantaneaAcepcion(r);
      AgregarAcepcion(lista, r);
    }
    liberar(tmp);
    if (lista->Count > 0) p_.hallada = true;
  }
  // Comparatives and superlatives before agent nouns, which would read
  // "faster" as one who fasts: the stem's adjectives become "más ...".
  int32_t formacion = 0;
  if (!p_.hallada && BuscarRaizDeComparativo(c_, agregadas_, w.c_str(), raiz, formacion, f_.Trabajo(), i)) {
    if (AgregarDeDiccionario(raiz, lista, false, 0, formacion)) p_.hallada = true;
  }
  if (agentes && !p_.hallada && EsSustantivoAgente(c_, w.c_str(), raiz, plural, agregadas_)) {
    TColeccion* tmp = reunir(raiz, 0);
    for (int32_t j = tmp->Count - 1; j >= 0; --j) {
      TRegAcepcion r = Sentido(tmp, j);
      if (r.Letra() != 'J' && r.Letra() != 'K') continue;
      std::string t = Texto(r.Traduccion);
      if (t.empty() || t.find(' ') != std::string::npos) continue;
      t = RaizDeInfinitivo(t);
      t += (!t.empty() && t.back() == 'e') ? "nte" : "dor";
      r.Traduccion.AssignString(t);
      r.TextoIngles.AssignString(w);
      r.Categoria = PartOfSpeech::Noun;
      r.ParteDeLaOracion = PartOfSpeech::Noun;
      r.Tiempo = 0;
      r.Subcategoria = 1;
      r.GeneroTraduccion = 4;
      r.Genero = 1;
      r.MarcaAgente = 1;
      r.Numero = r.NumeroConcordancia = (plural != 0 || p_.probandoPlural) ? 2 : 1;
      TomarInstantaneaAcepcion(r);
      AgregarAcepcion(lista, r);
    }
    liberar(tmp);
    if (lista->Count > 0) p_.hallada = true;
  }
  if (!p_.hallada && EsAdjetivoEnAble(c_, w.c_str(), raiz, agregadas_)) {
    TColeccion* tmp = reunir(raiz, 0);
    for (int32_t j = 0; j < tmp->Count; ++j) {
      TRegAcepcion r = Sentido(tmp, j);
      if (r.Letra() != 'J' && r.Letra() != 'K') continue;
      std::string t = Texto(r.Traduccion);
      if (t.empty()) continue;
      if (t.find(' ') != std::string::npos) {
        r.TextoPrevio.AssignPChar("capaz de");
        QuitarPreposicionFinal(r.Traduccion);
      } else {
        t = RaizDeInfinitivo(t);
        if (!t.empty() && t.back() == 'a') {
          t += "ble";
        } else if (!t.empty()) {
          t.pop_back();
          t += "ible";
        }
        r.Traduccion.AssignString(t);
      }
      r.TextoIngles.AssignString(w);
      r.Categoria = PartOfSpeech::Adjective;
      r.ParteDeLaOracion = PartOfSpeech::Adjective;
      r.Tiempo = 0;
      r.Subcategoria = 11;
      r.MarcaAble = 1;
      TomarInstantaneaAcepcion(r);
      AgregarAcepcion(lista, r);
    }
    liberar(tmp);
    if (lista->Count > 0) p_.hallada = true;
  }
  if (!p_.hallada && EsAdverbioEnLy(c_, w.c_str(), raiz, agregadas_)) {
    if (AgregarDeDiccionario(raiz, lista, false, 1)) p_.hallada = true;
    ProbarExpresion(i, raiz, lista, false, nullptr);
    if (lista->Count > 0) p_.hallada = true;
  }
}

void Analizador::SepararSignoDeCifra(int32_t i) {
  const std::string t = f_.TextoEn(i);
  if (t.size() > 1 && EsSignoDeMoneda(t[0]) && EsNumeroConSeparadores(t.c_str() + 1)) {
    p_.signoAntes = t.substr(0, 1);
    f_.PonerTexto(i, t.substr(1), false);
    return;
  }
  const std::size_t signo = t.find_first_of("\x80\xA3\xA5\xB0");
  if (signo == std::string::npos || signo == 0 || !EsNumeroConSeparadores(t.substr(0, signo).c_str())) {
    return;
  }
  p_.signoDespues = t.substr(signo);
  f_.PonerTexto(i, t.substr(0, signo), false);
}

void Analizador::TerminarPalabra(int32_t& i, TColeccion* lista) {
  if (lista->Count == 0) {
    // Later rules read sense 0 of every word.
    AgregarAcepcionLiteral(e_, f_.TextoEn(i).c_str(), lista, kSinCategoria, f_.En(i)->Tipo, 1);
  }
  e_->LecturasPorPalabra->Agregar(lista);
  if (p_.enGerundio) Sentido(lista, 0).Pronominal = 1;
  const bool primera = e_->LecturasPorPalabra->Count == 1;
  ++i;
  if (!p_.signoAntes.empty() || !p_.signoDespues.empty()) {
    const std::string cifra = f_.TextoEn(i - 1);
    for (int32_t j = 0; j < lista->Count; ++j) {
      TRegAcepcion& r = Sentido(lista, j);
      if (Texto(r.Traduccion) == cifra) r.Traduccion.AssignString(p_.signoAntes + cifra + p_.signoDespues);
    }
  }
  const std::string previa = Texto(p_.puntuacionPrevia);
  if (primera && previa == "$") {
    e_->SimboloInicial.AssignPChar("$");
  } else if (!previa.empty()) {
    for (int32_t j = 0; j < lista->Count; ++j) Sentido(lista, j).TextoAnexo.AssignString(previa);
  }
  p_ = Palabra();
}

}  // namespace

void AnalizarLexicoIngles(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                          TColeccion* fichasDeTrabajo, uint8_t signoA, uint8_t, uint8_t ajustarPorNivel,
                          TColeccion*& acepciones, TColeccion*& lecturas, TColeccion* fichasFuente,
                          uint8_t sensibilidad, uint8_t numeroDeAutor) {
  if (estado == nullptr || fichasDeTrabajo == nullptr) return;
  TRegGlobalIng* e = estado;
  ReiniciarAnalisisDeOracion(contexto, e, 0);
  e->Sensibilidad = sensibilidad;
  e->AutorSingular = numeroDeAutor;
  e->IndicadorTell = 0;
  e->PermitirExpresiones = 1;
  LiberarListasDePalabras(acepciones, lecturas);
  lecturas = new TColeccion(20, 5);
  e->LecturasPorPalabra = lecturas;
  e->PatronDeMayusculas = 255;

  Analizador a(contexto, e, fichasDeTrabajo, fichasFuente, signoA);
  a.Ejecutar();

  InsertarDolarTrasCifra(contexto, e);
  AdelantarParticulasVerbales(e);
  OrdenarAcepcionesEnMayusculas(e);
  ResolverNombresPropios(e);
  LeerWhileComoConjuncion(e);
  LeerNacionalidadComoLengua(e);
  if (ajustarPorNivel != 0) AjustarCategoriasPorNivel(e);
  UnirSecuenciaEnCompuesto(e);
  UnirParDePalabras(e);
  UnirNombresPropios(e);
  UnirOtherConNumero(e);
  UnirHoraEnPunto(e);
  UnirYearConNumero(e);
  UnirNumeroConSustantivo(e);
  ConstruirListaDePalabras(contexto, e, fichasDeTrabajo, fichasFuente, e->LecturasPorPalabra,
                           acepciones, a.Patron());
  lecturas = e->LecturasPorPalabra;
  TomarInstantaneasIniciales(e);
  MarcarPalabrasCubiertas(e);
  CorregirFormaDeEstar(e);
}

}  // namespace parlino
