/*
 * Builds a Spanish sentence state in memory, along with word records and small parse trees for
 * tests. Palabra adds each word to two token lists and two reading tables, which grow in step so
 * that one position indexes them all, and Decidir then records the chosen letter and reading for a
 * position. The free functions at the end do not depend on the builder: the tree helpers need only
 * a state to create nodes in.
 */
#include "testing/engine/SpanishSentenceBuilder.h"

#include <cstring>
#include <new>
#include <stdexcept>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino::prueba {

OracionEspanolaDePrueba::OracionEspanolaDePrueba() {
  estado_ = CrearRegGlobalEsp(0);
  if (estado_ == nullptr) throw std::bad_alloc();
  // The reset comes before the collections are attached, so what follows starts from a cleared
  // state.
  ReiniciarRegGlobalEsp(estado_, 0);
  estado_->Fichas = new TColeccion(20, 5);
  estado_->FichasDeTrabajo = new TColeccion(20, 5);
  estado_->TablaOriginal = new TColeccion(20, 5);
  estado_->TablaActual = new TColeccion(20, 5);
}

OracionEspanolaDePrueba::~OracionEspanolaDePrueba() {
  if (estado_ == nullptr) return;
  // Each token list is destroyed separately and before the state, since both pointers are read
  // from it.
  DestruirListaDeTokens(estado_->Fichas);
  DestruirListaDeTokens(estado_->FichasDeTrabajo);
  LiberarRegGlobalEsp(estado_, 1);
}

int32_t OracionEspanolaDePrueba::Palabra(const std::string& token,
                                         std::initializer_list<LecturaDePrueba> lecturas) {
  TRegGlobalEsp& e = *estado_;
  const int32_t posicion = e.TablaOriginal->Count;
  if (posicion > kUltimaPalabra) throw std::out_of_range("a sentence holds at most 121 words");
  // Each list gets a token object of its own, because the destructor destroys both lists and a
  // shared token would be destroyed twice.
  for (TColeccion* lista : {e.Fichas, e.FichasDeTrabajo}) {
    auto* ficha = new TFicha();
    ficha->Texto.AssignString(token);
    ficha->Inicio = desplazamiento_;
    ficha->Fin = desplazamiento_ + static_cast<int32_t>(token.size()) - 1;
    ficha->Tipo = tipo_ficha::kPalabra;
    ficha->Longitud = static_cast<uint16_t>(token.size());
    lista->Agregar(ficha);
  }
  // The extra 1 is the blank between words: "la" covers 0 to 1, so a following "casa" starts at 3
  // and ends at 6.
  desplazamiento_ += static_cast<int32_t>(token.size()) + 1;

  auto* lista = new TColeccion(5, 2);
  for (const LecturaDePrueba& d : lecturas) {
    TLecturaEsp* l = CrearLectura();
    l->FormaEspanola.AssignString(d.Espanol.empty() ? token : d.Espanol);
    l->FormaInglesa.AssignString(d.Ingles);
    l->ParteDeOracion = static_cast<uint8_t>(d.Letra - 'A');
    l->ParteDeOracionOriginal = l->ParteDeOracion;
    l->Subcategoria = d.Subcategoria;
    l->TiempoVerbal = d.Tiempo;
    l->Persona = d.Persona;
    l->Genero = d.Genero;
    l->Numero = d.Numero;
    l->GeneroDeForma = d.GeneroDeForma;
    l->NumeroDeForma = d.NumeroDeForma;
    l->RasgoDeSubcategoria = d.RasgoDeSubcategoria;
    l->LongitudDeExpresion = d.PalabrasExtra;
    l->PosicionEspanola = d.PosicionEspanola;
    // Both positions take the one value given; a reading that needs them to differ must set
    // PosicionInglesa in Ajustar.
    l->PosicionInglesa = d.PosicionEspanola;
    // Only the first slot is filled, even when PalabrasExtra is above 0; a test that needs the
    // further words listed adds them in Ajustar.
    l->PalabrasAsociadas[0] = posicion;
    if (d.Ajustar) d.Ajustar(*l);
    // Saved after the hook has run, so the original features include whatever the test adjusted.
    GuardarRasgosOriginalesDeLectura(*l);
    lista->Agregar(l);
  }
  // The two tables share one list of readings, so a reading edited through Lectura changes in
  // both.
  e.TablaOriginal->Agregar(lista);
  e.TablaActual->Agregar(lista);
  // Both counters are brought up to the new word count after each word, so the state is consistent
  // whenever the test stops adding.
  e.PalabrasSinTramos = e.TablaOriginal->Count;
  e.PalabrasRestantes = e.TablaOriginal->Count;
  return posicion;
}

TLecturaEsp& OracionEspanolaDePrueba::Lectura(int32_t i, int32_t j) {
  auto* lista = static_cast<TColeccion*>(estado_->TablaActual->ObtenerEn(static_cast<uint16_t>(i)));
  return *LecturaDeColeccion(lista, j);
}

void OracionEspanolaDePrueba::Decidir(int32_t i, char letra, uint8_t lectura) {
  // Nothing else moves here: unlike the English Confirmar, this sets no current word, so the order
  // of calls does not matter.
  estado_->LetraElegida[i] = letra;
  estado_->LecturaElegida[i] = lectura;
}

TRegistroPalabra Registro(const std::string& palabra, uint8_t parteDeOracion, int32_t posicion,
                          uint8_t tiempo, uint8_t persona) {
  TRegistroPalabra r;
  // At most kMaxCaracteresPalabra characters are copied, so a longer headword is cut.
  std::strncpy(r.Palabra, palabra.c_str(), kMaxCaracteresPalabra);
  r.ParteDeLaOracion = parteDeOracion;
  r.Posicion = posicion;
  r.Flexion[0] = tiempo;
  r.Flexion[1] = persona;
  return r;
}

std::vector<uint8_t> TiposDeHijos(const TNodoEsp* nodo) {
  std::vector<uint8_t> tipos;
  for (const TNodoEsp* h = nodo != nullptr ? nodo->PrimerHijo : nullptr; h != nullptr; h = h->Siguiente)
    tipos.push_back(h->Tipo);
  return tipos;
}

TNodoEsp* Hoja(TRegGlobalEsp* estado, uint8_t tipo, int32_t palabra, uint8_t lectura) {
  TNodoEsp* n = CrearNodo(estado, tipo, 0);
  // First and last word are the same because the node spans exactly one word.
  n->PrimeraPalabra = n->UltimaPalabra = palabra;
  n->LecturaElegida = lectura;
  return n;
}

TNodoEsp* Con(TRegGlobalEsp* estado, uint8_t tipo, std::vector<TNodoEsp*> hijos) {
  TNodoEsp* n = CrearNodo(estado, tipo, 0);
  // Children are attached in vector order, which is the order TiposDeHijos reads back.
  for (TNodoEsp* h : hijos) AgregarHijo(n, h);
  return n;
}

}  // namespace parlino::prueba
