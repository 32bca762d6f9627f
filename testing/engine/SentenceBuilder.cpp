/*
 * Builds an English sentence state in memory, word by word, so that rules can run on it without a
 * dictionary. The constructor creates the state and puts its markers at their empty values, and
 * Agregar, behind both forms of Palabra, adds a token, a sense list and the lexical letter under
 * one position. The remaining methods then move that state on: they absorb or commit words, force
 * forms and open clause levels. Words should all be added before any is absorbed, because the next
 * position is taken from the length of the list that absorbing shortens.
 */
#include "testing/engine/SentenceBuilder.h"

#include <stdexcept>

#include "common/MiTira.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"

namespace parlino::prueba {

OracionDePrueba::OracionDePrueba() {
  int32_t error = 0;
  estado_ = CrearRegGlobalIng(0, TContextoOracion(), 0, error);
  if (estado_ == nullptr) throw std::bad_alloc();
  TRegGlobalIng& e = *estado_;
  e.LecturasPorPalabra = new TColeccion(20, 5);
  e.AcepcionesPorPalabra = new TColeccion(20, 5);
  e.ListaDeTokens = new TColeccion(20, 5);
  e.LetraLexica.Llenar(kLetraAbierta);
  e.AcepcionPreseleccionada.Llenar(kSinAcepcion);
  e.AcepcionElegida.Llenar(kSinAcepcion);
  e.TiempoForzado.Llenar(255);
  e.LetrasAsignadas.Llenar('\0');
  // Word positions count from 0, so a zero here would point at the first word; -1 stands for no
  // word in these fields.
  e.PalabraFijada = -1;
  e.PermitirExpresiones = 1;
  e.UltimaPalabraPendiente = -1;
  e.PreposicionesPendientes.Llenar(-1);
  e.PalabraAnterior = -1;
  e.VerboDeClausula = -1;
  e.PosicionVerboAnterior = -1;
  e.PosicionVerboPrincipal = -1;
  e.VerboCopulativo = -1;
  e.PosicionDeReinicioPendiente = -1;
  e.PosicionDePreposicion = -1;
  e.RanurasDeSujeto.PosicionDeSujeto.Llenar(-1);
  for (auto& punto : e.PuntosDeControl.v) VaciarPuntoDeControl(punto);
  // Every level is prepared, not just the first, because AbrirNivel sets only the start and the
  // kind and relies on the other values set here.
  for (auto& nivel : e.NivelesDeClausula.v) {
    nivel.InicioDeClausula = -1;
    nivel.FinDeClausula = -255;
    nivel.MarcoDeClausula.Posicion = -1;
    nivel.MarcoDeClausula.Posicion2 = -1;
    nivel.PosicionesDeNivel = {-1, -1};
  }
  e.ValorDeDestino.Llenar(-1);
}

OracionDePrueba::~OracionDePrueba() {
  // The token list is reached through the state, so it has to go first. After Soltar the pointer
  // is null and the list belongs to the new holder.
  if (estado_ != nullptr) DestruirListaDeTokens(estado_->ListaDeTokens);
  DestruirRegGlobalIng(estado_, 1);
}

int32_t OracionDePrueba::Palabra(const std::string& token,
                                 std::initializer_list<AcepcionDePrueba> acepciones,
                                 char letraLexica, uint8_t preseleccionada) {
  return Agregar(token, std::span<const AcepcionDePrueba>(acepciones.begin(), acepciones.size()),
                 letraLexica, preseleccionada);
}

int32_t OracionDePrueba::Palabra(const std::string& token,
                                 const std::vector<AcepcionDePrueba>& acepciones, char letraLexica,
                                 uint8_t preseleccionada) {
  return Agregar(token, acepciones, letraLexica, preseleccionada);
}

int32_t OracionDePrueba::Agregar(const std::string& token,
                                 std::span<const AcepcionDePrueba> acepciones, char letraLexica,
                                 uint8_t preseleccionada) {
  TRegGlobalIng& e = *estado_;
  // The position comes from the word list while tokens go to a list of their own; the two
  // numberings agree as long as nothing has been absorbed.
  const int32_t posicion = e.AcepcionesPorPalabra->Count;
  // Checked before anything is allocated or appended, so a throw leaves the sentence as it was.
  // Valid positions run from 0 to kUltimaPalabra.
  if (posicion > kUltimaPalabra) throw std::out_of_range("a sentence holds at most 121 words");

  if (!texto_.empty()) texto_ += ' ';
  auto* ficha = new TFicha();
  ficha->Texto.AssignString(token);
  ficha->Inicio = static_cast<int32_t>(texto_.size());
  // The end is inclusive: for "the dog", the second token starts at 4 and ends at 4 + 3 - 1 = 6.
  ficha->Fin = ficha->Inicio + static_cast<int32_t>(token.size()) - 1;
  ficha->Tipo = 1;
  ficha->Longitud = static_cast<uint16_t>(token.size());
  texto_ += token;
  e.ListaDeTokens->Agregar(ficha);

  auto* lista = new TColeccion(5, 2);
  for (const AcepcionDePrueba& a : acepciones) {
    auto* acepcion = new TAcepcion();
    TRegAcepcion r;
    // Starting from the new sense's own record keeps its initial values in the fields that
    // AcepcionDePrueba does not list.
    acepcion->Leer(r);
    r.TextoIngles.AssignString(a.Ingles.empty() ? token : a.Ingles);
    r.Traduccion.AssignString(a.Traduccion);
    // Letters map to category numbers counted from 'A', so 'H' gives 7 and 'K' gives 10.
    r.Categoria = static_cast<uint8_t>(a.Letra - 'A');
    r.ParteDeLaOracion = r.Categoria;
    r.Subcategoria = a.Subcategoria;
    r.NivelDeUso = a.NivelDeUso;
    r.Tiempo = a.Tiempo;
    r.Persona = a.Persona;
    r.RasgoVerbal = a.Persona;
    r.Genero = a.Genero;
    r.Numero = a.Numero;
    r.Complemento = a.Complemento;
    r.CodigoDeConstruccion = a.CodigoDeConstruccion;
    r.PalabrasExtra = a.PalabrasExtra;
    r.PosicionInglesa = a.PosicionInglesa;
    r.PosicionTraduccion = a.PosicionTraduccion;
    // A sense at position 3 with PalabrasExtra 2 covers tokens 3, 4 and 5. Those later tokens need
    // not exist yet, but the test must add them for the span to mean anything.
    for (int32_t k = 0; k <= a.PalabrasExtra && k < kMaxTokensCubiertos; ++k) {
      r.TokensCubiertos[static_cast<std::size_t>(k)] = posicion + k;
    }
    // The hook runs after the listed fields are filled, so it can override them, and before the
    // snapshot, so the snapshot includes its changes.
    if (a.Ajustar) a.Ajustar(r);
    TomarInstantaneaAcepcion(r);
    acepcion->Escribir(std::move(r));
    lista->Agregar(acepcion);
  }
  // Both collections hold the same list object, so a change to a sense shows through either one
  // until Absorber drops the word from the second.
  e.LecturasPorPalabra->Agregar(lista);
  e.AcepcionesPorPalabra->Agregar(lista);
  e.LetraLexica[posicion] = letraLexica;
  // An open word keeps kSinAcepcion, and the preseleccionada argument is then ignored.
  if (letraLexica != kLetraAbierta) e.AcepcionPreseleccionada[posicion] = preseleccionada;
  return posicion;
}

void OracionDePrueba::Absorber(int32_t i) {
  // Only this list closes up; arrays indexed by word, such as LetraLexica, are not shifted along
  // with it.
  estado_->AcepcionesPorPalabra->BorrarEn(static_cast<uint16_t>(i));
}

void OracionDePrueba::Forzar(int32_t i, uint8_t tiempo, uint8_t genero, uint8_t numero) {
  estado_->TiempoForzado[i] = tiempo;
  estado_->GeneroForzado[i] = genero;
  estado_->NumeroForzado[i] = numero;
}

void OracionDePrueba::AbrirNivel(int32_t inicio, uint8_t tipo) {
  // The depth is raised before it is used, so the first level opened on a new sentence is 1 and
  // level 0 keeps its empty values.
  TNivelDeClausula& nivel = estado_->NivelesDeClausula[++estado_->ProfundidadDeClausula];
  nivel.InicioDeClausula = inicio;
  nivel.MarcoDeClausula.Tipo = tipo;
}

TRegAcepcion& OracionDePrueba::Sentido(int32_t i, int32_t j) {
  TAcepcion* a = AcepcionDePalabra(estado_, i, j);
  if (a == nullptr) throw std::out_of_range("no such sense");
  // This is a reference into the stored sense: edits take effect at once, but the snapshot taken
  // when the word was added is not renewed.
  return a->Registro();
}

void OracionDePrueba::Confirmar(int32_t i, char letra, uint8_t acepcion) {
  estado_->LetrasAsignadas[i] = letra;
  estado_->AcepcionElegida[i] = acepcion;
  // The current word follows the last commit, so words should be committed from left to right;
  // committing 2 and then 0 would leave it at 1.
  estado_->PalabraActual = i + 1;
}

TRegGlobalIng* OracionDePrueba::TrasSujetoYCopula(char letraDelSujeto) {
  Confirmar(0, letraDelSujeto, 0);
  Confirmar(1, 'K', 0);
  estado_->VerboDeClausula = 1;
  estado_->VerboCopulativo = 1;
  estado_->PalabraActual = 2;
  return estado_;
}

std::string TextoTraducido(TRegGlobalIng* e, int32_t w, int32_t j) {
  TTira t(1, 1);
  ObtenerTextoTraduccionAcepcion(e, w, j, t);
  return t.Data == nullptr ? "" : t.Data;
}

}  // namespace parlino::prueba
