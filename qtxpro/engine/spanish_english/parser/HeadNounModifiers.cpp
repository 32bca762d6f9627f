#include "qtxpro/engine/spanish_english/parser/HeadNounModifiers.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/Agreement.h"
#include "qtxpro/engine/spanish_english/parser/MultiWordVerbExpressions.h"
#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/RelativeQueClauseRules.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/WordClassTests.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

constexpr uint8_t kParticipio = 20;

class Nucleo {
 public:
  Nucleo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t& posicion,
         TEstadoDeGrupoNominal& grupo)
      : ctx_(contexto), e_(estado), s_(ServiciosDe(estado)), pos_(posicion), g_(grupo) {}

  uint8_t Ejecutar() {
    const int32_t palabra = g_.PalabraNucleo;
    const uint8_t lectura = g_.LecturaNucleo;
    const bool determinado = g_.PosicionDeArticulo >= 0 || g_.PosicionDeDeterminante >= 0 ||
                             g_.UltimoDeterminante != nullptr;
    const bool algoAntes = g_.UltimaLetra != 0 || determinado;
    if ((g_.Argumentos.SinDeterminantes || algoAntes) &&
        TieneMarcaDeArticuloLectura(e_, palabra, lectura)) {
      return 1;
    }
    CrearNucleo(palabra, lectura, determinado);
    if (g_.Argumentos.SoloNucleo) return 0;
    NombresPropios();
    // An adjective after a bare name of a person says how the person is, it
    // does not pick one out: "¿estaba Juan enojado?" is "was Juan angry?",
    // not "was angry Juan?".
    nombreSolo_ = !determinado && ObtenerSubcategoriaDeLectura(e_, palabra, lectura) == 5;
    return Modificadores();
  }

 private:
  bool Puede(int32_t p, char letra, uint8_t sub = 0) {
    return PalabraPuedeSerCategoria(ctx_, e_, p, letra, sub);
  }
  uint8_t Sel() const { return e_->LecturaSeleccionada; }
  bool Coordinador(int32_t p) { return Puede(p, 'B', 1) || Puede(p, ','); }

  // Words outside the dictionary take the number and gender the article
  // asks for: "los ordenadores" with an unknown plural.
  void CrearNucleo(int32_t palabra, uint8_t lectura, bool determinado) {
    uint8_t numero = ObtenerNumeroDeFormaDeLectura(e_, palabra, lectura);
    uint8_t genero = ObtenerGeneroDeFormaDeLectura(e_, palabra, lectura);
    const bool deDiccionario = ObtenerPosicionEspanolaDeLectura(e_, palabra, lectura) != -1;
    if (g_.NumeroRequerido != 0 && numero != g_.NumeroRequerido && !deDiccionario) {
      numero = g_.NumeroRequerido;
    }
    if (g_.GeneroRequerido != 0 && genero != g_.GeneroRequerido && !deDiccionario) {
      genero = g_.GeneroRequerido;
    }
    CompletarNumeroYGenero(g_.NumeroRequerido, g_.GeneroRequerido, numero, genero);
    // The masculine article of a feminine noun that takes it ("el agua") is
    // only the article's form: the adjectives after the noun agree with the
    // noun ("el agua fría").
    constexpr uint8_t kGeneroFemeninoConEl = 5;
    if (deDiccionario && numero == 1 && ObtenerGeneroDeLectura(e_, palabra, lectura) == kGeneroFemeninoConEl) {
      g_.GeneroRequerido = genero;
    }
    uint8_t tipo = ObtenerTipoSemanticoDeLectura(e_, palabra, lectura);
    // A capitalized unknown word after an article is more likely a thing
    // named like a person than a person.
    if (tipo == 3 && determinado && ObtenerSubcategoriaDeLectura(e_, palabra, lectura) == 5 &&
        !deDiccionario) {
      tipo = 1;
    }
    TNodoEsp* n = CrearHojaDePalabra(e_, nodo::kSustantivo, palabra, lectura);
    n->Persona = numero == 2 ? 6 : 3;
    n->Genero = genero;
    n->TipoSemantico = tipo;
    n->CampoTematico = ObtenerCampoTematicoDeLectura(e_, palabra, lectura);
    n->GeneroDeForma = genero;
    n->ConFraseNominal = 1;
    AgregarHijo(g_.Grupo, n);
    persona_ = n->Persona;
    genero_ = genero;
    ++pos_;
    g_.Exito = true;
  }

  // A name that continues another is written with a capital: "Pedro lee"
  // is a name and a verb even where "lee" could be read as a name.
  bool NombrePropio(int32_t p, bool persona) {
    const bool nombre = Puede(p, 'H', 4) || Puede(p, 'H', 5) || (persona && Puede(p, 'H', 8));
    if (!nombre || persona) return nombre;
    const TLecturaEsp* l = LecturaDePalabra(e_, p, Sel());
    return l != nullptr && l->ClaseDeMayusculas != 0;
  }

  // "Juan PÃ©rez": the group keeps the first name's agreement.
  void NombresPropios() {
    while (NombrePropio(pos_ - 1, true) && NombrePropio(pos_, false)) {
      TNodoEsp* n = CrearHojaDePalabra(e_, nodo::kPalabraRepuesta, pos_, Sel());
      AgregarHijo(g_.Grupo, n);
      n->Tipo = nodo::kSustantivo;
      ++pos_;
    }
  }

  void QuitarCoordinador() {
    QuitarUltimoHijo(e_, g_.Grupo);
    pendiente_ = false;
  }

  void Deshacer(int32_t p) {
    if (DebeDeshacerExpresionConDe(ctx_, e_, g_.Grupo, p)) s_.DeshacerExpresionDePalabra(e_, p);
  }

  void PruebaDeExpresion(int32_t p) {
    if (PuedeSerAdjetivoCalificativo(ctx_, e_, p)) {
      const uint8_t r = Sel();
      const int32_t n = ObtenerLongitudDeExpresion(e_, p, r);
      if (n > 0 && SigueSustantivoConcordante(ctx_, e_, p + n + 1, true, 0, 0)) {
        bool deshecha = false;
        DebeDeshacerExpresionPorFrasePreposicional(ctx_, e_, p, deshecha, g_.Argumentos.Nivel, r);
      }
    }
    Deshacer(p);
  }

  // A past participle that heads a dictionary expression with the words
  // after it ("el plan llevado a cabo") stands in the group as an adjective
  // with the expression's participial reading, the words after it hidden.
  bool AgregarParticipioDeExpresion() {
    if (!PalabraPuedeSerCategoriaConTiempo(ctx_, e_, pos_, 'J', kParticipio, 0, 0)) return false;
    uint8_t nueva = 255;
    uint8_t longitud = 0;
    if (!AgregarLecturaAdjetivalDeExpresion(ctx_, e_, pos_, Sel(), pos_ + 1, nueva, longitud)) return false;
    AgregarHijo(g_.Grupo, CrearHojaDePalabra(e_, nodo::kAdjetivo, pos_, nueva));
    TNodoEsp* expresion = CrearNodoDeExpresion(e_, pos_ + 1, -1, 0, longitud);
    pos_ += 1 + ContarPalabrasDeNodo(expresion);
    AgregarHijo(g_.Grupo, expresion);
    return true;
  }

  // A participle that opens a clause of its own ("el libro escrito por
  // Juan") stays out of the group unless the clause is the participle alone.
  bool ParticipioAbreClausula() {
    TNodoEsp* clausula = nullptr;
    const bool participio = PalabraPuedeSerCategoriaConTiempo(ctx_, e_, pos_, 'J', kParticipio, 0, 0);
    if (!s_.ReconocerClausulaNoPersonal(ctx_, e_, pos_, nullptr, g_.Argumentos.Nivel + 1, clausula)) {
      return participio && Puede(pos_ + 1, 'G');
    }
    const bool simple = EsClausulaDeParticipioSimple(e_, clausula);
    LiberarListaDeNodos(e_, clausula);
    return !simple;
  }

  bool ConcuerdaLectura(uint8_t r) const {
    return CumpleConcordancia(g_.NumeroRequerido, g_.GeneroRequerido,
                              ObtenerNumeroDeFormaDeLectura(e_, pos_, r),
                              ObtenerGeneroDeFormaDeLectura(e_, pos_, r), 'A',
                              ObtenerRasgoDeSubcategoriaDeLectura(e_, pos_, r),
                              ObtenerNumeroDeLectura(e_, pos_, r));
  }

  // An adjective expression that begins with "que" ("que viene") may rather
  // be a relative clause after the noun: then its words stay apart and the
  // clause is left to the phrase.
  bool QuedaRelativaAlDeshacer(uint8_t r) {
    if (!s_.DeshacerExpresionDePalabra(e_, pos_)) return false;
    if (Puede(pos_, 'B', 2) && LecturaTieneFormaEspanola(e_, pos_, Sel(), "que")) {
      TArgumentosDeRelativaConQue q;
      q.Antecedente = g_.Grupo;
      q.Nivel = g_.Argumentos.Nivel + 1;
      TNodoEsp* clausula = nullptr;
      const bool hay = ReconocerClausulaRelativaConQue(ctx_, e_, pos_, q, clausula);
      LiberarListaDeNodos(e_, clausula);
      if (hay) return true;
    }
    AplicarExpresionMasLarga(e_, pos_);
    e_->LecturaSeleccionada = r;
    return false;
  }

  // A past-participle form of the word that agrees, when the word is still
  // one; it is selected.
  bool ParticipioConcordante() {
    return PalabraPuedeSerCategoriaConTiempo(ctx_, e_, pos_, 'A', kParticipio, 0, 0) &&
           ConcuerdaLectura(Sel());
  }

  // Answers 1 when the group ends here as it stands (the caller's answer),
  // 0 when it ends before a relative clause, else -1 to go on. From the
  // participle step, the selected reading is an agreeing participle.
  int32_t Adjetivos(int32_t anotada, bool desdeParticipio) {
    for (;; desdeParticipio = false) {
      uint8_t r = Sel();
      if (!desdeParticipio) {
        if (nombreSolo_ || !PuedeSerAdjetivoCalificativo(ctx_, e_, pos_)) return -1;
        r = Sel();
        if (!ConcuerdaLectura(r)) return -1;
        if (ObtenerLongitudDeExpresion(e_, pos_, r) > 0 && QuedaRelativaAlDeshacer(r)) return 0;
      }
      const int32_t antes = pos_;
      const uint8_t rasgo = ObtenerRasgoDeSubcategoriaDeLectura(e_, pos_, r);
      uint8_t numero = ObtenerNumeroDeFormaDeLectura(e_, pos_, r);
      uint8_t genero = ObtenerGeneroDeFormaDeLectura(e_, pos_, r);
      if (ParticipioAbreClausula()) {
        if (!AgregarParticipioDeExpresion()) return -1;
      } else {
        if (rasgo == 0) numero = genero = 0;
        if (!ConcuerdaConNumeroYGenero(persona_, genero_, numero, genero)) {
          pos_ = anotada;
          if (pendiente_) QuitarCoordinador();
          return 1;
        }
        if (!AgregarParticipioDeExpresion()) {
          AgregarHijo(g_.Grupo, CrearHojaDePalabra(e_, nodo::kAdjetivo, pos_, r));
          ++pos_;
        }
      }
      tomado_ = true;
      tomadoEnPase_ = true;
      pendiente_ = false;
      PruebaDeExpresion(pos_);
      if (pos_ == antes) return -1;
    }
  }

  uint8_t Modificadores() {
    int32_t anotada = pos_;
    for (;;) {
      // One pass of post-modifiers.
      tomadoEnPase_ = false;
      if (!pendiente_) anotada = pos_;
      if (!nombreSolo_ && PuedeSerAdverbioDeGrado(ctx_, e_, pos_)) {
        const uint8_t adverbio = Sel();
        if (SigueAdjetivoCalificativo(ctx_, e_, pos_ + 1)) {
          AgregarHijo(g_.Grupo, CrearHojaDePalabra(e_, nodo::kAdverbio, pos_, adverbio));
          ++pos_;
        }
      }
      PruebaDeExpresion(pos_);
      int32_t fin = Adjetivos(anotada, false);
      while (fin == -1 && tomadoEnPase_ && ParticipioConcordante()) {
        const int32_t antes = pos_;
        fin = Adjetivos(anotada, true);
        if (pos_ == antes) break;
      }
      if (fin != -1) return static_cast<uint8_t>(fin);
      if (pendiente_) {
        g_.Exito = true;
        pos_ = anotada;
        QuitarCoordinador();
        return 1;
      }
      // A coordinator before a new noun phrase ends the group.
      for (;;) {
        if (Coordinador(pos_) && SigueSustantivoConcordante(ctx_, e_, pos_ + 1, false, 0, 0)) {
          return 1;
        }
        Deshacer(pos_);
        if (!tomado_ || !Coordinador(pos_)) return 0;
        const bool y = Puede(pos_, 'B', 1);
        TNodoEsp* nexo = CrearHojaDePalabra(e_, y ? nodo::kConjuncion : nodo::kComa, pos_,
                                            y ? Sel() : 0);
        TNodoEsp* frase = nullptr;
        s_.ReconocerFrasePreposicional(ctx_, e_, pos_ + 1, nullptr, false, g_.Argumentos.Nivel + 1,
                                       frase);
        if (frase != nullptr && EsFraseConDeDeGrupoSimple(e_, frase, g_.Argumentos.Indicador != 0) != 0) {
          AgregarHijo(g_.Grupo, nexo);
          AgregarHijo(g_.Grupo, frase);
          pos_ = frase->UltimaPalabra;
          continue;
        }
        if (frase != nullptr) {
          LiberarListaDeNodos(e_, frase);
          LiberarListaDeNodos(e_, nexo);
          g_.Exito = true;
          return 1;
        }
        AgregarHijo(g_.Grupo, nexo);
        pendiente_ = true;
        anotada = pos_;
        ++pos_;
        break;
      }
    }
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  const TServiciosDelAnalizador& s_;
  int32_t& pos_;
  TEstadoDeGrupoNominal& g_;
  uint8_t persona_ = 3;
  uint8_t genero_ = 0;
  bool pendiente_ = false;
  bool nombreSolo_ = false;
  bool tomado_ = false;
  bool tomadoEnPase_ = false;
};

TNodoEsp* GrupoDeNodo(TNodoEsp* n) {
  if (n == nullptr) return nullptr;
  if (n->Tipo == nodo::kFraseNominal || n->Tipo == nodo::kFrasePronominal) {
    for (TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) {
      if (h->Tipo == nodo::kGrupoNominal) return h;
    }
    return nullptr;
  }
  return n->Tipo == nodo::kGrupoNominal ? n : nullptr;
}

}  // namespace

uint8_t ReconocerNucleoYModificadores(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                      int32_t& posicion, TEstadoDeGrupoNominal& grupo) {
  if (estado == nullptr || grupo.Grupo == nullptr) return 1;
  Nucleo n(contexto, estado, posicion, grupo);
  return n.Ejecutar();
}

namespace {

// "de madera y hierro": an adjective of "de" + a bare noun ("de madera",
// wooden) followed by a copulative conjunction and a noun that no article
// or determiner opens: the "de" governs both nouns, and the expression,
// kept, left the second one stranded ("I have a wooden table and iron").
// "una mesa de madera y una silla" joins noun phrases and keeps it, and so
// does a second noun with a "de" of its own ("escenario de fondo y
// narradora de una historia": background stage and narrator). The
// selected reading is left as the caller had it.
bool DeCoordinado(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion, uint8_t r) {
  if (!EmpiezaFormaEspanolaDeLecturaCon(estado, posicion, r, 3, "de ")) return false;
  const bool coordinada = PalabraPuedeSerCategoria(contexto, estado, posicion + 1, 'B', 1) &&
                          PalabraPuedeSerCategoria(contexto, estado, posicion + 2, 'H', 0) &&
                          !PalabraPuedeSerCategoria(contexto, estado, posicion + 2, 'I', 0) &&
                          !PuedeSerAdjetivoDeterminativo(contexto, estado, posicion + 2) &&
                          !PalabraPuedeSerCategoriaConForma(contexto, estado, posicion + 3, 'G', 0, {"de"});
  estado->LecturaSeleccionada = r;
  return coordinada;
}

}  // namespace

bool DebeDeshacerExpresionConDe(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                TNodoEsp* nodo, int32_t posicion) {
  if (!PuedeSerAdjetivoCalificativo(contexto, estado, posicion)) return false;
  const uint8_t r = estado->LecturaSeleccionada;
  if (ObtenerLongitudDeExpresion(estado, posicion, r) <= 0) return false;
  bool conDe = false;
  for (const char* inicio : {"de la ", "del ", "de el ", "de los ", "de las "}) {
    conDe = conDe || EmpiezaFormaEspanolaDeLecturaCon(estado, posicion, r,
                                                      static_cast<int32_t>(std::strlen(inicio)),
                                                      inicio);
  }
  if (!conDe) return DeCoordinado(contexto, estado, posicion, r);
  if (nodo == nullptr) return true;
  TNodoEsp* grupo = GrupoDeNodo(nodo);
  if (grupo == nullptr) return true;
  bool adjetivo = false;
  for (TNodoEsp* h = grupo->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kAdjetivo) adjetivo = true;
    if (h->Tipo == nodo::kSustantivo) {
      if (adjetivo) return true;
      return (PalabraPuedeSerCategoria(contexto, estado, posicion + 1, 'G', 0) &&
              LecturaTieneFormaEspanola(estado, posicion + 1, estado->LecturaSeleccionada, "de")) ||
             (PalabraPuedeSerCategoria(contexto, estado, posicion + 1, 'B', 0) &&
              LecturaTieneFormaEspanola(estado, posicion + 1, estado->LecturaSeleccionada, "que"));
    }
  }
  return true;
}

uint32_t CalcularHuellaDeLecturasDesde(const TColeccion* tabla, int32_t posicion) {
  // A word's count is taken as a byte, as the reading getters give it. Each
  // count goes in at its own place (FNV-1a over the counts): readings taken
  // from one word and added to another change the print, where a plain sum
  // of the counts stayed the same and a kept answer could outlive the change.
  if (tabla == nullptr || tabla->Items == nullptr) return 0;
  uint32_t huella = 2166136261u;
  for (int32_t p = posicion < 0 ? 0 : posicion; p < tabla->Count; ++p) {
    const auto* lecturas = static_cast<const TColeccion*>(tabla->Items[p]);
    huella = (huella ^ (lecturas != nullptr ? static_cast<uint8_t>(lecturas->Count) : 0u)) * 16777619u;
  }
  return huella;
}

namespace {

// A print worked out, with the table and the list-change count it was taken
// at. The counts it reads change only with a list's count or slots, each of
// which moves the list-change count on; a table freed and another made at
// the same address moves it on as well.
struct THuellaRecordada {
  uint64_t Cambios = UINT64_MAX;
  const TColeccion* Tabla = nullptr;
  int32_t Posicion = 0;
  uint32_t Huella = 0;
};

// Works the print out and keeps it in `r`. Apart so that the kept path of
// the ask holds nothing across a call.
[[gnu::noinline]] uint32_t RecordarHuella(THuellaRecordada& r, uint64_t cambios,
                                          const TColeccion* tabla, int32_t posicion) {
  r = {cambios, tabla, posicion, CalcularHuellaDeLecturasDesde(tabla, posicion)};
  return r.Huella;
}

}  // namespace

uint32_t HuellaDeLecturasDesde(const TRegGlobalEsp* estado, int32_t posicion) {
  // Asked at every predicative-list and modifier question, hundreds of times
  // at one word while the table stands: the walk is done again only after
  // some list has changed. A few positions are kept, one slot each.
  thread_local std::array<THuellaRecordada, 16> recordadas;
  const TColeccion* tabla = estado == nullptr ? nullptr : estado->TablaActual;
  if (tabla == nullptr || tabla->Items == nullptr) return 0;
  const uint64_t cambios = LeerCambiosDeColecciones();
  THuellaRecordada& r = recordadas[static_cast<uint32_t>(posicion) % recordadas.size()];
  if (r.Cambios == cambios && r.Tabla == tabla && r.Posicion == posicion) return r.Huella;
  return RecordarHuella(r, cambios, tabla, posicion);
}

bool DebeDeshacerExpresionPorFrasePreposicional(TArchivosDiccionario* contexto,
                                                TRegGlobalEsp* estado, int32_t posicion,
                                                bool& deshecha, int32_t nivel, uint8_t lectura) {
  deshecha = false;
  const int32_t n = ObtenerLongitudDeExpresion(estado, posicion, lectura);
  if (n <= 0 || EsLocucionDeLimite(contexto, estado, posicion)) return false;
  // A member kept whole on this very table is kept again: the undoing, the
  // phrase and the joining would all be done over to the same end.
  const uint32_t lecturas = HuellaDeLecturasDesde(estado, posicion);
  for (const TExpresionConservadaEsp& c : estado->ExpresionesConservadas) {
    if (c.Palabra == posicion && c.Lectura == lectura && c.Nivel == nivel &&
        c.Cambios == estado->CambiosDeExpresiones && c.Lecturas == lecturas) {
      estado->LecturaSeleccionada = c.Seleccionada;
      return false;
    }
  }
  const uint32_t cambios = estado->CambiosDeExpresiones;
  const int32_t palabras = ContarPalabrasDeTabla(estado);
  const uint8_t elegida = estado->LecturaElegida[posicion];
  const TServiciosDelAnalizador& s = ServiciosDe(estado);
  if (!s.DeshacerExpresionDePalabra(estado, posicion)) return false;
  TNodoEsp* frase = nullptr;
  if (PalabraPuedeSerCategoria(contexto, estado, posicion, 'G', 0)) {
    s.ReconocerFrasePreposicional(contexto, estado, posicion, nullptr, false, nivel, frase);
  }
  const TNodoEsp* termino =
      frase != nullptr && frase->PrimerHijo != nullptr ? frase->PrimerHijo->Siguiente : nullptr;
  // A group's last word is the one before its end position.
  deshecha = termino != nullptr && termino->UltimaPalabra - 1 > posicion + n;
  LiberarListaDeNodos(estado, frase);
  if (!deshecha) {
    AplicarExpresionMasLarga(estado, posicion);
    // Remembered only when the table is back as it was: the undoing and the
    // joining are the only changes, and the same reading stands.
    if (estado->CambiosDeExpresiones == cambios + 2 && ContarPalabrasDeTabla(estado) == palabras &&
        estado->LecturaElegida[posicion] == elegida && HuellaDeLecturasDesde(estado, posicion) == lecturas) {
      estado->ExpresionesConservadas.push_back(
          {posicion, lectura, nivel, estado->CambiosDeExpresiones, lecturas, estado->LecturaSeleccionada});
    }
  }
  return deshecha;
}

bool EsClausulaDeParticipioSimple(const TRegGlobalEsp* estado, const TNodoEsp* nodo) {
  if (nodo == nullptr || nodo->Tipo != nodo::kClausulaDeInfinitivo) return false;
  const TNodoEsp* verbo = nodo->PrimerHijo;
  if (verbo == nullptr || verbo->Tipo != nodo::kVerbo ||
      ObtenerTiempoVerbalDeLectura(estado, verbo->PrimeraPalabra, verbo->LecturaElegida) !=
          kParticipio) {
    return false;
  }
  const bool femenina =
      ObtenerGeneroDeFormaDeLectura(estado, verbo->PrimeraPalabra, verbo->LecturaElegida) == 2;
  if (femenina && !(nodo->TipoDePatron == 8 && verbo->Siguiente != nullptr)) return true;
  const TNodoEsp* resto = verbo->Siguiente;
  if (resto == nullptr) return true;
  return resto->Siguiente == nullptr && resto->Tipo == nodo::kGrupoDeComplementos &&
         (resto->PrimerHijo == nullptr || resto->Implicito != 0);
}

}  // namespace parlino
