<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AdultGatePopoverViewController</name>
    <message>
        <source>Pass (test)</source>
        <translation>Pasar (prueba)</translation>
    </message>
    <message>
        <source>Pass the check (test mode)</source>
        <translation>Pasar el control (modo de prueba)</translation>
    </message>
    <message>
        <source>Grown-up check!</source>
        <translation>¡Control para adultos!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Reto</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Digits for grown-ups</source>
        <translation>Dígitos para adultos</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>cero</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>Grown-up check</source>
        <translation>Control para adultos</translation>
    </message>
    <message>
        <source>Swipe _##_ with two fingers to continue.</source>
        <translation>Para seguir, desliza dos dedos: _##_</translation>
    </message>
    <message>
        <source>Not quite. Type the digits %1, then press Enter.</source>
        <translation>No es correcto. Escribe los dígitos %1. Luego pulsa Enter.</translation>
    </message>
    <message>
        <source>No touch screen? Type the digits %1, then press Enter.</source>
        <translation>¿Sin pantalla táctil? Escribe los dígitos %1. Luego pulsa Enter.</translation>
    </message>
</context>
<context>
    <name>AlertChildPageViewController</name>
    <message>
        <source>Animation: %1</source>
        <translation>Animación: %1</translation>
    </message>
</context>
<context>
    <name>AlertOnboarding</name>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SIGUIENTE</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>SALTAR</translation>
    </message>
    <message>
        <source>GOT IT !</source>
        <translation>¡ENTENDIDO!</translation>
    </message>
    <message>
        <source>Close tutorial</source>
        <translation>Cerrar el tutorial</translation>
    </message>
</context>
<context>
    <name>AlertPageViewController</name>
    <message>
        <source>Tutorial pages</source>
        <translation>Páginas del tutorial</translation>
    </message>
</context>
<context>
    <name>AuthorsViewController</name>
    <message>
        <source>Pick an Author</source>
        <translation>Elige un autor</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Please create at least one author to import your book.</source>
        <translation>Crea al menos un autor para importar tu libro.</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>Autores</translation>
    </message>
    <message>
        <source>No Other Authors</source>
        <translation>No hay más autores</translation>
    </message>
    <message>
        <source>No Authors</source>
        <translation>No hay autores</translation>
    </message>
    <message>
        <source>Please create another author to move this book to.</source>
        <translation>Crea otro autor al que mover este libro.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copy &quot;%1&quot; to %2?</source>
        <translation>¿Copiar “%1” a %2?</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to %2?</source>
        <translation>¿Mover “%1” a %2?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Couldn&apos;t move the book</source>
        <translation>No se pudo mover el libro</translation>
    </message>
    <message>
        <source>The book already belongs to %1.</source>
        <translation>El libro ya es de %1.</translation>
    </message>
    <message>
        <source>%1 already has a folder of this book&apos;s name; nothing was moved.</source>
        <translation>%1 ya tiene una carpeta con el nombre de este libro; no se movió nada.</translation>
    </message>
    <message>
        <source>The book&apos;s files could not be copied.</source>
        <translation>No se pudieron copiar los archivos del libro.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the book</source>
        <translation>No se pudo copiar el libro</translation>
    </message>
    <message>
        <source>Book Copied!</source>
        <translation>¡Libro copiado!</translation>
    </message>
    <message>
        <source>Book Moved!</source>
        <translation>¡Libro movido!</translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot;?</source>
        <translation>¿Reemplazar “%1”?</translation>
    </message>
    <message>
        <source>%1 already has this book. Importing it again replaces that book and all its pages.</source>
        <translation>%1 ya tiene este libro. Si lo importas otra vez, se reemplazan ese libro y todas sus páginas.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Book Imported!</source>
        <translation>¡Libro importado!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>BookActionsController</name>
    <message>
        <source>Some of it could not be read and was left out:</source>
        <translation>Algunas partes no se pudieron leer y se dejaron fuera:</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Película</translation>
    </message>
    <message>
        <source>Building your Movie</source>
        <translation>Creando tu película</translation>
    </message>
    <message>
        <source>PDF Book</source>
        <translation>Libro PDF</translation>
    </message>
    <message>
        <source>Building your PDF Book</source>
        <translation>Creando tu libro PDF</translation>
    </message>
    <message>
        <source>Image Sequence (no audio)</source>
        <translation>Serie de imágenes (sin sonido)</translation>
    </message>
    <message>
        <source>Generating Images</source>
        <translation>Creando imágenes</translation>
    </message>
    <message>
        <source>Book Package</source>
        <translation>Paquete del libro</translation>
    </message>
    <message>
        <source>Packing your Book</source>
        <translation>Empaquetando tu libro</translation>
    </message>
    <message>
        <source>Your movie is missing something</source>
        <translation>A tu película le falta algo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>How would you like to share it?</source>
        <translation>¿Cómo quieres compartirlo?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>The book could not be exported</source>
        <translation>No se pudo exportar el libro</translation>
    </message>
    <message>
        <source>I want to share a story with you</source>
        <translation>Quiero compartir un cuento contigo</translation>
    </message>
    <message>
        <source>Your book has successfully been shared</source>
        <translation>Tu libro se ha compartido</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Oops, that didn’t work, please try again or contact our support team</source>
        <translation>Ups, eso no funcionó. Inténtalo de nuevo o escribe a nuestro equipo de ayuda</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>E-book (EPUB)</source>
        <translation>Libro electrónico (EPUB)</translation>
    </message>
    <message>
        <source>Building your E-book</source>
        <translation>Creando tu libro electrónico</translation>
    </message>
</context>
<context>
    <name>BookExportSource</name>
    <message>
        <source>the page could not be read and is shown empty</source>
        <translation>la página no se pudo leer y se muestra vacía</translation>
    </message>
</context>
<context>
    <name>BookPackageSaver</name>
    <message>
        <source>The book could not be exported</source>
        <translation>No se pudo exportar el libro</translation>
    </message>
    <message>
        <source>The book package has been saved</source>
        <translation>Se guardó el paquete del libro</translation>
    </message>
    <message>
        <source>The book package could not be saved</source>
        <translation>No se pudo guardar el paquete del libro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>BookPrinter</name>
    <message>
        <source>The PDF book could not be found.</source>
        <translation>No se encontró el libro PDF.</translation>
    </message>
    <message>
        <source>The PDF book could not be read.</source>
        <translation>No se pudo leer el libro PDF.</translation>
    </message>
    <message>
        <source>The book has no pages in the chosen range.</source>
        <translation>El libro no tiene páginas en el intervalo elegido.</translation>
    </message>
    <message>
        <source>The printer could not be used.</source>
        <translation>No se pudo usar la impresora.</translation>
    </message>
    <message>
        <source>Page %1 of the PDF book could not be read.</source>
        <translation>No se pudo leer la página %1 del libro PDF.</translation>
    </message>
    <message>
        <source>The printer could not finish the book.</source>
        <translation>La impresora no pudo terminar el libro.</translation>
    </message>
</context>
<context>
    <name>BrushButton</name>
    <message>
        <source>In use</source>
        <translation>En uso</translation>
    </message>
</context>
<context>
    <name>BrushPalette</name>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Gris oscuro</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <source>Pale grey</source>
        <translation>Gris pálido</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Rojo oscuro</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Rust</source>
        <translation>Naranja oscuro</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ámbar</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Slate blue</source>
        <translation>Azul grisáceo</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Azul oscuro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Verde oscuro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Dark teal</source>
        <translation>Turquesa oscuro</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Naranja claro</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Dark brown</source>
        <translation>Marrón oscuro</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Marrón claro</translation>
    </message>
    <message>
        <source>Light pink</source>
        <translation>Rosa claro</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Raspberry</source>
        <translation>Frambuesa</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>Color %1</translation>
    </message>
</context>
<context>
    <name>CameraAvailability</name>
    <message>
        <source>No camera found</source>
        <translation>No hay cámara</translation>
    </message>
</context>
<context>
    <name>CameraCapturePanel</name>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Sacar foto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Vista de la cámara</translation>
    </message>
    <message>
        <source>The picture could not be taken. Try again.</source>
        <translation>No se pudo sacar la foto. Inténtalo otra vez.</translation>
    </message>
    <message>
        <source>The camera could not be started.</source>
        <translation>No se pudo encender la cámara.</translation>
    </message>
</context>
<context>
    <name>CanvasToolsViewController</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tool pages</source>
        <translation>Páginas de herramientas</translation>
    </message>
    <message>
        <source>Brushes</source>
        <translation>Pinceles</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Thin pencil</source>
        <translation>Lápiz fino</translation>
    </message>
    <message>
        <source>Medium pencil</source>
        <translation>Lápiz mediano</translation>
    </message>
    <message>
        <source>Thick pencil</source>
        <translation>Lápiz grueso</translation>
    </message>
    <message>
        <source>Extra thick pencil</source>
        <translation>Lápiz muy grueso</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Thin brush</source>
        <translation>Pincel fino</translation>
    </message>
    <message>
        <source>Medium brush</source>
        <translation>Pincel mediano</translation>
    </message>
    <message>
        <source>Thick brush</source>
        <translation>Pincel grueso</translation>
    </message>
    <message>
        <source>Extra thick brush</source>
        <translation>Pincel muy grueso</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Thin marker</source>
        <translation>Marcador fino</translation>
    </message>
    <message>
        <source>Medium marker</source>
        <translation>Marcador mediano</translation>
    </message>
    <message>
        <source>Thick marker</source>
        <translation>Marcador grueso</translation>
    </message>
    <message>
        <source>Extra thick marker</source>
        <translation>Marcador muy grueso</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>Small eraser</source>
        <translation>Goma pequeña</translation>
    </message>
    <message>
        <source>Big eraser</source>
        <translation>Goma grande</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Background colours</source>
        <translation>Colores de fondo</translation>
    </message>
    <message>
        <source>Background pictures</source>
        <translation>Imágenes de fondo</translation>
    </message>
    <message>
        <source>Choose a photo</source>
        <translation>Elige una foto</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Take a photo</source>
        <translation>Saca una foto</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Rectángulo relleno</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Filled circle</source>
        <translation>Círculo relleno</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Filled triangle</source>
        <translation>Triángulo relleno</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Brushes &amp; Erasers</source>
        <translation>Pinceles y gomas</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>No background picture</source>
        <translation>Sin imagen de fondo</translation>
    </message>
    <message>
        <source>Background picture %1</source>
        <translation>Imagen de fondo %1</translation>
    </message>
    <message>
        <source>This picture cannot be used</source>
        <translation>Esta imagen no se puede usar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <source>Colour %1</source>
        <translation>Color %1</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Elegido</translation>
    </message>
</context>
<context>
    <name>CopyToPasteboardActivity</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>The file to copy is missing.</source>
        <translation>Falta el archivo que se iba a copiar.</translation>
    </message>
</context>
<context>
    <name>CountDownView</name>
    <message>
        <source>Recording in...</source>
        <translation>Grabamos en...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel the recording</source>
        <translation>Cancelar la grabación</translation>
    </message>
    <message>
        <source>Seconds until the recording starts</source>
        <translation>Segundos hasta que empiece la grabación</translation>
    </message>
</context>
<context>
    <name>CreditsViewController</name>
    <message>
        <source>Font licences</source>
        <translation>Licencias de las fuentes</translation>
    </message>
    <message>
        <source>Credits and Licences</source>
        <translation>Créditos y licencias</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Close the credits</source>
        <translation>Cerrar los créditos</translation>
    </message>
</context>
<context>
    <name>EpubDocuments</name>
    <message>
        <source>Untitled book</source>
        <translation>Libro sin título</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>por %1</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>Página %1: %2</translation>
    </message>
    <message>
        <source>The picture of page %1</source>
        <translation>El dibujo de la página %1</translation>
    </message>
    <message>
        <source>The cover</source>
        <translation>La portada</translation>
    </message>
    <message>
        <source>The cover, drawn by %1</source>
        <translation>La portada, dibujada por %1</translation>
    </message>
    <message>
        <source>A picture book drawn by a child. Every page is one picture; its subtitle, and on the cover the title and the author, are also text.</source>
        <translation>Un libro ilustrado dibujado por un niño o una niña. Cada página es un dibujo; su subtítulo y, en la portada, el título y el autor también son texto.</translation>
    </message>
    <message>
        <source>Pages with a recorded narration read themselves aloud, the text highlighted while it plays.</source>
        <translation>Las páginas con una narración grabada se leen solas en voz alta y el texto se resalta mientras suena.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
</context>
<context>
    <name>EpubExporter</name>
    <message>
        <source>the narration could not be read, the page is not read aloud</source>
        <translation>no se pudo leer la narración; la página no se lee en voz alta</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Se canceló la exportación.</translation>
    </message>
    <message>
        <source>The e-book could not be written.</source>
        <translation>No se pudo guardar el libro electrónico.</translation>
    </message>
</context>
<context>
    <name>ExportJob</name>
    <message>
        <source>The export was cancelled.</source>
        <translation>Se canceló la exportación.</translation>
    </message>
    <message>
        <source>The export folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta de exportación %1.</translation>
    </message>
    <message>
        <source>The file could not be written (%1).</source>
        <translation>No se pudo escribir el archivo (%1).</translation>
    </message>
    <message>
        <source>The book package could not be written (%1).</source>
        <translation>No se pudo escribir el paquete del libro (%1).</translation>
    </message>
</context>
<context>
    <name>ExportRun</name>
    <message>
        <source>Page %1: %2</source>
        <translation>Página %1: %2</translation>
    </message>
</context>
<context>
    <name>FrameWorker</name>
    <message>
        <source>The export was cancelled.</source>
        <translation>Se canceló la exportación.</translation>
    </message>
</context>
<context>
    <name>GrownUpViewControllerNew</name>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>© %1 the Fablewick authors. Fablewick is free software: you may share and change it under the GNU General Public License, version 3 or later.</source>
        <translation>© %1 los autores de Fablewick. Fablewick es software libre: puedes compartirlo y modificarlo según la Licencia Pública General de GNU, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Exit Settings</source>
        <translation>Salir de Ajustes</translation>
    </message>
    <message>
        <source>Grown-Ups</source>
        <translation>Adultos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Help and information</source>
        <translation>Ayuda e información</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Enable or disable the app&apos;s built in sound effects</source>
        <translation>Activa o desactiva los efectos de sonido de la aplicación</translation>
    </message>
    <message>
        <source>Adult Gate</source>
        <translation>Control para adultos</translation>
    </message>
    <message>
        <source>Enable or disable the adult gate check feature</source>
        <translation>Activa o desactiva el control para adultos</translation>
    </message>
    <message>
        <source>Rate Fablewick</source>
        <translation>Valorar Fablewick</translation>
    </message>
    <message>
        <source>Help support and improve Fablewick by rating it in the App Store</source>
        <translation>Ayuda a mejorar Fablewick con una valoración en la App Store</translation>
    </message>
    <message>
        <source>View Tutorial</source>
        <translation>Ver tutorial</translation>
    </message>
    <message>
        <source>View the onboarding tutorial</source>
        <translation>Ver el tutorial de bienvenida</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Ayuda y opiniones</translation>
    </message>
    <message>
        <source>Having trouble with the app or have a suggestion?</source>
        <translation>¿Tienes un problema con la aplicación o una sugerencia?</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>We care deeply about your children’s privacy. See our Privacy Policy:</source>
        <translation>Nos importa mucho la privacidad de los niños. Lee nuestra política de privacidad:</translation>
    </message>
    <message>
        <source>Credits and Licences</source>
        <translation>Créditos y licencias</translation>
    </message>
    <message>
        <source>The pictures, fonts and sounds in Fablewick and who made them</source>
        <translation>Las imágenes, fuentes y sonidos de Fablewick y quién los hizo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The computer&apos;s language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Fablewick speaks this language from its next start.</source>
        <translation>Fablewick usará este idioma la próxima vez que se abra.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fablewick will follow the computer&apos;s language the next time it starts.</source>
        <translation>La próxima vez que se abra, Fablewick usará el idioma del sistema.</translation>
    </message>
    <message>
        <source>Fablewick will speak %1 the next time it starts.</source>
        <translation>La próxima vez que se abra, Fablewick estará en %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ImageSequenceExporter</name>
    <message>
        <source>The picture archive could not be written.</source>
        <translation>No se pudo escribir el archivo comprimido de imágenes.</translation>
    </message>
</context>
<context>
    <name>ImportRefusalText</name>
    <message>
        <source>This file cannot be found</source>
        <translation>No se encuentra este archivo</translation>
    </message>
    <message>
        <source>This file is not a Fablewick book</source>
        <translation>Este archivo no es un libro de Fablewick</translation>
    </message>
    <message>
        <source>This book is too large to import</source>
        <translation>Este libro es demasiado grande para importarlo</translation>
    </message>
    <message>
        <source>There is not enough room for this book</source>
        <translation>No hay espacio suficiente para este libro</translation>
    </message>
    <message>
        <source>This book could not be saved</source>
        <translation>No se pudo guardar este libro</translation>
    </message>
    <message>
        <source>It may have been moved or deleted. Nothing was added.</source>
        <translation>Puede que se haya movido o borrado. No se añadió nada.</translation>
    </message>
    <message>
        <source>It may be damaged, or it was made by another program. Nothing was added.</source>
        <translation>Puede que esté dañado o que lo haya hecho otro programa. No se añadió nada.</translation>
    </message>
    <message>
        <source>It holds more than Fablewick can take. Nothing was added.</source>
        <translation>Contiene más de lo que Fablewick puede aceptar. No se añadió nada.</translation>
    </message>
    <message>
        <source>Free some space on this computer and try again. Nothing was added.</source>
        <translation>Libera espacio en este equipo e inténtalo de nuevo. No se añadió nada.</translation>
    </message>
    <message>
        <source>The books folder cannot be written to. Nothing was added.</source>
        <translation>No se puede escribir en la carpeta de libros. No se añadió nada.</translation>
    </message>
</context>
<context>
    <name>MailActivity</name>
    <message>
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer (xdg-email is missing).</source>
        <translation>No hay ningún programa de correo configurado en este equipo (falta xdg-email).</translation>
    </message>
    <message>
        <source>The e-mail program could not be started (%1).</source>
        <translation>No se pudo abrir el programa de correo (%1).</translation>
    </message>
    <message>
        <source>The e-mail program stopped unexpectedly.</source>
        <translation>El programa de correo se cerró de forma inesperada.</translation>
    </message>
    <message>
        <source>The e-mail program could not start a mail (xdg-email ended with code %1).</source>
        <translation>El programa de correo no pudo crear un mensaje (xdg-email terminó con el código %1).</translation>
    </message>
</context>
<context>
    <name>ModelPageRenderer</name>
    <message>
        <source>the background picture could not be read and is left out</source>
        <translation>la imagen de fondo no se pudo leer y se omite</translation>
    </message>
    <message>
        <source>a picture could not be read and is left out</source>
        <translation>una imagen no se pudo leer y se omite</translation>
    </message>
</context>
<context>
    <name>MovieExporter</name>
    <message>
        <source>the narration could not be read, the page is silent</source>
        <translation>la narración no se pudo leer, la página queda sin sonido</translation>
    </message>
    <message>
        <source>The movie could not be written.</source>
        <translation>No se pudo escribir la película.</translation>
    </message>
</context>
<context>
    <name>MovieFrameView</name>
    <message>
        <source>Movie</source>
        <translation>Película</translation>
    </message>
</context>
<context>
    <name>MoviePlayerView</name>
    <message>
        <source>Movie player</source>
        <translation>Reproductor de películas</translation>
    </message>
    <message>
        <source>This movie could not be played</source>
        <translation>Esta película no se puede ver</translation>
    </message>
    <message>
        <source>Position in the movie</source>
        <translation>Posición en la película</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
</context>
<context>
    <name>NarrationController</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Playback Error</source>
        <translation>Error al reproducir</translation>
    </message>
    <message>
        <source>Unable to play your recording!</source>
        <translation>¡No se puede escuchar tu grabación!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>NarrationRecorder</name>
    <message>
        <source>No microphone was found. Plug one in and try again.</source>
        <translation>No hay micrófono. Conecta uno e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The sound system of this computer is not running, so nothing can be recorded.</source>
        <translation>El sistema de sonido de este equipo no está funcionando, así que no se puede grabar nada.</translation>
    </message>
    <message>
        <source>Your device doesn&apos;t support your setting</source>
        <translation>Tu dispositivo no admite esta configuración</translation>
    </message>
    <message>
        <source>The microphone is busy: another program may be using it.</source>
        <translation>El micrófono está ocupado: puede que otro programa lo esté usando.</translation>
    </message>
    <message>
        <source>The recording cannot be saved on this device.</source>
        <translation>La grabación no se puede guardar en este dispositivo.</translation>
    </message>
    <message>
        <source>The microphone does not answer: another program may be using it.</source>
        <translation>El micrófono no responde: puede que otro programa lo esté usando.</translation>
    </message>
</context>
<context>
    <name>OnboardingController</name>
    <message>
        <source>CREATE AUTHORS</source>
        <translation>CREA AUTORES</translation>
    </message>
    <message>
        <source>Create as many authors as you need. Each author will get their own library of books.</source>
        <translation>Crea todos los autores que quieras. Cada autor tendrá su propia biblioteca de libros.</translation>
    </message>
    <message>
        <source>CREATE BOOKS</source>
        <translation>CREA LIBROS</translation>
    </message>
    <message>
        <source>Create a book under your new author, type in a book title, and choose a cover colour.</source>
        <translation>Crea un libro para tu nuevo autor, escribe un título y elige el color de la portada.</translation>
    </message>
    <message>
        <source>DRAW ANYTHING</source>
        <translation>DIBUJA LO QUE QUIERAS</translation>
    </message>
    <message>
        <source>Use different brush styles and colours to create unique page art. Use the eraser to erase any brush strokes.</source>
        <translation>Usa pinceles y colores distintos para hacer dibujos únicos en cada página. Con la goma puedes borrar los trazos.</translation>
    </message>
    <message>
        <source>ADD BACKGROUNDS</source>
        <translation>AÑADE FONDOS</translation>
    </message>
    <message>
        <source>Select from Fablewick&apos;s pre-selected set of backgrounds or use your own from the photo library or camera. Drawings and stickers will always appear in front of the background.</source>
        <translation>Elige uno de los fondos de Fablewick o usa uno tuyo de tus fotos o de la cámara. Los dibujos y los stickers siempre se ven delante del fondo.</translation>
    </message>
    <message>
        <source>ADD STICKERS &amp; PICTURES</source>
        <translation>AÑADE STICKERS E IMÁGENES</translation>
    </message>
    <message>
        <source>Select from dozens of fun pre-selected stickers, or add your own pictures from the camera or photo library.</source>
        <translation>Elige entre decenas de stickers divertidos o añade tus propias imágenes de la cámara o de tus fotos.</translation>
    </message>
    <message>
        <source>ADD TEXT</source>
        <translation>AÑADE TEXTO</translation>
    </message>
    <message>
        <source>There are two ways to add text to your book: add text to the canvas with the text tool, or use page subtitles in the page manager.</source>
        <translation>Hay dos formas de poner texto en tu cuento: escribe sobre la página con la herramienta de texto o añade subtítulos en “Tus páginas”.</translation>
    </message>
    <message>
        <source>RECORD AUDIO</source>
        <translation>GRABA TU VOZ</translation>
    </message>
    <message>
        <source>Record audio for any page. Preview and re-record to get it just right!</source>
        <translation>Graba tu voz en cualquier página. ¡Escúchala y vuelve a grabarla hasta que quede perfecta!</translation>
    </message>
    <message>
        <source>ADD PAGES</source>
        <translation>AÑADE PÁGINAS</translation>
    </message>
    <message>
        <source>Add additional pages, navigate, reorder, duplicate, and delete pages in the page manager.</source>
        <translation>En “Tus páginas” puedes añadir páginas, pasar de una a otra, cambiarlas de orden, copiarlas y borrarlas.</translation>
    </message>
    <message>
        <source>SHARE YOUR WORK</source>
        <translation>COMPARTE TU LIBRO</translation>
    </message>
    <message>
        <source>Share your book in movie, PDF, or image sequence formats with AirDrop, email, or any of your favourite apps.</source>
        <translation>Comparte tu libro como película, PDF o serie de imágenes con AirDrop, por correo o con tus aplicaciones favoritas.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Skip Tutorial</source>
        <translation>Saltar tutorial</translation>
    </message>
</context>
<context>
    <name>OpenInAnotherApplicationActivity</name>
    <message>
        <source>Open in another application</source>
        <translation>Abrir en otra aplicación</translation>
    </message>
    <message>
        <source>The file to open is missing.</source>
        <translation>Falta el archivo que se iba a abrir.</translation>
    </message>
    <message>
        <source>No application on this computer could open the file.</source>
        <translation>Ninguna aplicación de este equipo pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>The file could not be opened in another application.</source>
        <translation>No se pudo abrir el archivo en otra aplicación.</translation>
    </message>
</context>
<context>
    <name>PageIndicator</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>PdfExporter</name>
    <message>
        <source>The PDF file could not be written (%1).</source>
        <translation>No se pudo escribir el archivo PDF (%1).</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>No se pudo escribir el archivo PDF.</translation>
    </message>
</context>
<context>
    <name>PickedPictureLoader</name>
    <message>
        <source>The file could not be opened.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>This file is not a picture. Choose a PNG, JPEG, WebP, BMP or GIF picture.</source>
        <translation>Este archivo no es una imagen. Elige una imagen PNG, JPEG, WebP, BMP o GIF.</translation>
    </message>
    <message>
        <source>This picture is damaged or incomplete.</source>
        <translation>Esta imagen está dañada o incompleta.</translation>
    </message>
    <message>
        <source>This picture is too large. Choose a picture of at most 100 megapixels.</source>
        <translation>Esta imagen es demasiado grande. Elige una imagen de 100 megapíxeles como máximo.</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Choose a Picture</source>
        <translation>Elige una imagen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
</context>
<context>
    <name>PopupBackgroundButton</name>
    <message>
        <source>Close panel</source>
        <translation>Cerrar panel</translation>
    </message>
</context>
<context>
    <name>PrintActivity</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The PDF book could not be read.</source>
        <translation>No se pudo leer el libro PDF.</translation>
    </message>
    <message>
        <source>Print the book</source>
        <translation>Imprimir el libro</translation>
    </message>
    <message>
        <source>Printing the book...</source>
        <translation>Imprimiendo el libro...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>Imprimiendo la página %1 de %2...</translation>
    </message>
</context>
<context>
    <name>RecoveredListAlert</name>
    <message>
        <source>The list of authors was missing.</source>
        <translation>Faltaba la lista de autores.</translation>
    </message>
    <message>
        <source>The list of authors was damaged and could not be read completely.</source>
        <translation>La lista de autores estaba dañada y no se pudo leer entera.</translation>
    </message>
    <message>
        <source>Authors found again on this device: %1.</source>
        <translation>Autores recuperados en este dispositivo: %1.</translation>
    </message>
    <message>
        <source>A copy of the damaged list was kept.</source>
        <translation>Se guardó una copia de la lista dañada.</translation>
    </message>
    <message>
        <source>The list of %1&apos;s books was missing.</source>
        <translation>Faltaba la lista de libros de %1.</translation>
    </message>
    <message>
        <source>The list of %1&apos;s books was damaged and could not be read completely.</source>
        <translation>La lista de libros de %1 estaba dañada y no se pudo leer entera.</translation>
    </message>
    <message>
        <source>Books found again on this device: %1.</source>
        <translation>Libros recuperados en este dispositivo: %1.</translation>
    </message>
    <message>
        <source>Books whose list of pages was damaged and whose pages were found again on this device: %1.</source>
        <translation>Libros cuya lista de páginas estaba dañada y cuyas páginas se recuperaron en este dispositivo: %1.</translation>
    </message>
    <message>
        <source>A damaged list was found</source>
        <translation>Se encontró una lista dañada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>An author whose name was lost is called “Author” with a number; a grown-up can rename it with Edit.</source>
        <translation>Un autor cuyo nombre se perdió se llama “Autor” con un número; un adulto puede cambiarle el nombre con Editar.</translation>
    </message>
</context>
<context>
    <name>SaveCopyActivity</name>
    <message>
        <source>Save a copy…</source>
        <translation>Guardar una copia…</translation>
    </message>
    <message>
        <source>Save a copy</source>
        <translation>Guardar una copia</translation>
    </message>
</context>
<context>
    <name>SaveFailureMessage</name>
    <message>
        <source>Your drawing stays on the screen, and your last change will be saved again.</source>
        <translation>Tu dibujo sigue en la pantalla y tu último cambio se volverá a guardar.</translation>
    </message>
    <message>
        <source>The device is full. Free some space; your last stroke will be saved again.</source>
        <translation>El dispositivo está lleno. Libera espacio; tu último trazo se volverá a guardar.</translation>
    </message>
    <message>
        <source>This device does not allow a file as large as this page.</source>
        <translation>Este dispositivo no admite un archivo tan grande como esta página.</translation>
    </message>
    <message>
        <source>Fablewick may not write to its folder on this device; a grown-up can check it.</source>
        <translation>Fablewick no tiene permiso para escribir en su carpeta de este dispositivo; un adulto puede revisarlo.</translation>
    </message>
    <message>
        <source>The device could not store the page (%1).</source>
        <translation>El dispositivo no pudo guardar la página (%1).</translation>
    </message>
</context>
<context>
    <name>SaveToCameraRollActivity</name>
    <message>
        <source>Save to camera roll</source>
        <translation>Guardar en la galería</translation>
    </message>
    <message>
        <source>Only a movie or pictures can be saved to the videos or pictures folder.</source>
        <translation>Solo se pueden guardar películas o imágenes en la carpeta de videos o de imágenes.</translation>
    </message>
    <message>
        <source>The videos folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta de videos %1.</translation>
    </message>
</context>
<context>
    <name>ShareSheetViewController</name>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>StickerCatalog</name>
    <message>
        <source>Airplane</source>
        <translation>Avión</translation>
    </message>
    <message>
        <source>Alarm Clock</source>
        <translation>Despertador</translation>
    </message>
    <message>
        <source>Alien</source>
        <translation>Extraterrestre</translation>
    </message>
    <message>
        <source>Ambulance</source>
        <translation>Ambulancia</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>Enojado</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animales</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Manzana</translation>
    </message>
    <message>
        <source>Baby</source>
        <translation>Bebé</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>Mochila</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Globo</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>Plátano</translation>
    </message>
    <message>
        <source>Basketball</source>
        <translation>Balón de baloncesto</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Oso</translation>
    </message>
    <message>
        <source>Bicycle</source>
        <translation>Bicicleta</translation>
    </message>
    <message>
        <source>Birthday Cake</source>
        <translation>Pastel de cumpleaños</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Libros</translation>
    </message>
    <message>
        <source>Boy</source>
        <translation>Niño</translation>
    </message>
    <message>
        <source>Bread</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Autobús</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>Mariposa</translation>
    </message>
    <message>
        <source>Cactus</source>
        <translation>Cactus</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Canoe</source>
        <translation>Canoa</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Coche</translation>
    </message>
    <message>
        <source>Carrot</source>
        <translation>Zanahoria</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castillo</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Cherries</source>
        <translation>Cerezas</translation>
    </message>
    <message>
        <source>Chick</source>
        <translation>Pollito</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nube</translation>
    </message>
    <message>
        <source>Clover</source>
        <translation>Trébol</translation>
    </message>
    <message>
        <source>Comet</source>
        <translation>Cometa</translation>
    </message>
    <message>
        <source>Cookie</source>
        <translation>Galleta</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Genial</translation>
    </message>
    <message>
        <source>Cow</source>
        <translation>Vaca</translation>
    </message>
    <message>
        <source>Crayon</source>
        <translation>Crayón</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Corona</translation>
    </message>
    <message>
        <source>Crystal Ball</source>
        <translation>Bola de cristal</translation>
    </message>
    <message>
        <source>Cupcake</source>
        <translation>Pastelito</translation>
    </message>
    <message>
        <source>Daisy</source>
        <translation>Margarita</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinosaurio</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Perro</translation>
    </message>
    <message>
        <source>Donut</source>
        <translation>Dona</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Dragón</translation>
    </message>
    <message>
        <source>Dragon Face</source>
        <translation>Cara de dragón</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>Tambor</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Elefante</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Elfo</translation>
    </message>
    <message>
        <source>Fairy</source>
        <translation>Hada</translation>
    </message>
    <message>
        <source>Fantasy</source>
        <translation>Fantasía</translation>
    </message>
    <message>
        <source>Fire Engine</source>
        <translation>Camión de bomberos</translation>
    </message>
    <message>
        <source>Flying Saucer</source>
        <translation>Ovni</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Football</source>
        <translation>Balón de fútbol</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Zorro</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Rana</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Luna llena</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Genio</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Fantasma</translation>
    </message>
    <message>
        <source>Gift</source>
        <translation>Regalo</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Jirafa</translation>
    </message>
    <message>
        <source>Girl</source>
        <translation>Niña</translation>
    </message>
    <message>
        <source>Glowing Star</source>
        <translation>Estrella brillante</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>Abuela</translation>
    </message>
    <message>
        <source>Grandpa</source>
        <translation>Abuelo</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Uvas</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Guitarra</translation>
    </message>
    <message>
        <source>Hamburger</source>
        <translation>Hamburguesa</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Corazón</translation>
    </message>
    <message>
        <source>Heart Eyes</source>
        <translation>Enamorado</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helicóptero</translation>
    </message>
    <message>
        <source>Herb</source>
        <translation>Rama</translation>
    </message>
    <message>
        <source>Hibiscus</source>
        <translation>Flor de hibisco</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>Caballo</translation>
    </message>
    <message>
        <source>Hot Dog</source>
        <translation>Hot dog</translation>
    </message>
    <message>
        <source>Ice Cream</source>
        <translation>Helado</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Llave</translation>
    </message>
    <message>
        <source>Kite</source>
        <translation>Cometa</translation>
    </message>
    <message>
        <source>Koala</source>
        <translation>Koala</translation>
    </message>
    <message>
        <source>Laughing</source>
        <translation>Riendo</translation>
    </message>
    <message>
        <source>Light Bulb</source>
        <translation>Bombilla</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Rayo</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>León</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Tronco</translation>
    </message>
    <message>
        <source>Lollipop</source>
        <translation>Caramelo</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Varita mágica</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Maple Leaf</source>
        <translation>Hoja de arce</translation>
    </message>
    <message>
        <source>Mermaid</source>
        <translation>Sirena</translation>
    </message>
    <message>
        <source>Monkey</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Motorcycle</source>
        <translation>Moto</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montaña</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Hongo</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Naturaleza</translation>
    </message>
    <message>
        <source>Octopus</source>
        <translation>Pulpo</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Búho</translation>
    </message>
    <message>
        <source>Paint Palette</source>
        <translation>Paleta de colores</translation>
    </message>
    <message>
        <source>Palm Tree</source>
        <translation>Palmera</translation>
    </message>
    <message>
        <source>Panda</source>
        <translation>Panda</translation>
    </message>
    <message>
        <source>Party Face</source>
        <translation>Cara de fiesta</translation>
    </message>
    <message>
        <source>Party Popper</source>
        <translation>Confeti</translation>
    </message>
    <message>
        <source>Pear</source>
        <translation>Pera</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pingüino</translation>
    </message>
    <message>
        <source>People &amp; Faces</source>
        <translation>Personas y caras</translation>
    </message>
    <message>
        <source>Pig</source>
        <translation>Cerdo</translation>
    </message>
    <message>
        <source>Pine Tree</source>
        <translation>Pino</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>Piña</translation>
    </message>
    <message>
        <source>Pizza</source>
        <translation>Pizza</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planeta</translation>
    </message>
    <message>
        <source>Police Car</source>
        <translation>Coche de policía</translation>
    </message>
    <message>
        <source>Popcorn</source>
        <translation>Palomitas</translation>
    </message>
    <message>
        <source>Prince</source>
        <translation>Príncipe</translation>
    </message>
    <message>
        <source>Princess</source>
        <translation>Princesa</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Conejo</translation>
    </message>
    <message>
        <source>Racing Car</source>
        <translation>Coche de carreras</translation>
    </message>
    <message>
        <source>Rain Cloud</source>
        <translation>Nube de lluvia</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arcoíris</translation>
    </message>
    <message>
        <source>Raindrop</source>
        <translation>Gota de lluvia</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Piedra</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Cohete</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>Triste</translation>
    </message>
    <message>
        <source>Sailboat</source>
        <translation>Velero</translation>
    </message>
    <message>
        <source>Scooter</source>
        <translation>Patinete</translation>
    </message>
    <message>
        <source>Seedling</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Caracola</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Barco</translation>
    </message>
    <message>
        <source>Silly</source>
        <translation>Burlón</translation>
    </message>
    <message>
        <source>Sleepy</source>
        <translation>Dormilón</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Sonriente</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Caracol</translation>
    </message>
    <message>
        <source>Snow Cloud</source>
        <translation>Nube de nieve</translation>
    </message>
    <message>
        <source>Snowflake</source>
        <translation>Copo de nieve</translation>
    </message>
    <message>
        <source>Snowman</source>
        <translation>Muñeco de nieve</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>Strawberry</source>
        <translation>Fresa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Sun And Cloud</source>
        <translation>Sol y nube</translation>
    </message>
    <message>
        <source>Sun Face</source>
        <translation>Sol con cara</translation>
    </message>
    <message>
        <source>Sunflower</source>
        <translation>Girasol</translation>
    </message>
    <message>
        <source>Superhero</source>
        <translation>Superhéroe</translation>
    </message>
    <message>
        <source>Surprised</source>
        <translation>Sorprendido</translation>
    </message>
    <message>
        <source>T-Rex</source>
        <translation>Tiranosaurio</translation>
    </message>
    <message>
        <source>Taxi</source>
        <translation>Taxi</translation>
    </message>
    <message>
        <source>Teddy Bear</source>
        <translation>Oso de peluche</translation>
    </message>
    <message>
        <source>Things</source>
        <translation>Cosas</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Pensando</translation>
    </message>
    <message>
        <source>Thumbs Up</source>
        <translation>Pulgar arriba</translation>
    </message>
    <message>
        <source>Tiger</source>
        <translation>Tigre</translation>
    </message>
    <message>
        <source>Top Hat</source>
        <translation>Sombrero de copa</translation>
    </message>
    <message>
        <source>Tornado</source>
        <translation>Tornado</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Tractor</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Tren</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Árbol</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofeo</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>Camión</translation>
    </message>
    <message>
        <source>Tulip</source>
        <translation>Tulipán</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Tortuga</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>Paraguas</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>Unicornio</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Vehículos</translation>
    </message>
    <message>
        <source>Volcano</source>
        <translation>Volcán</translation>
    </message>
    <message>
        <source>Watermelon</source>
        <translation>Sandía</translation>
    </message>
    <message>
        <source>Waving Hand</source>
        <translation>Mano saludando</translation>
    </message>
    <message>
        <source>Weather &amp; Sky</source>
        <translation>Tiempo y cielo</translation>
    </message>
    <message>
        <source>Whale</source>
        <translation>Ballena</translation>
    </message>
    <message>
        <source>Wink</source>
        <translation>Guiño</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Mago</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Mujer</translation>
    </message>
</context>
<context>
    <name>StoreLock</name>
    <message>
        <source>The story store is busy (another Fablewick is using it)</source>
        <translation>El almacén de cuentos está ocupado (otro Fablewick lo está usando)</translation>
    </message>
    <message>
        <source>The story store is in use by %1 (process %2).</source>
        <translation>El almacén de cuentos lo está usando %1 (proceso %2).</translation>
    </message>
</context>
<context>
    <name>StoreRemover</name>
    <message>
        <source>Its files cannot be removed (%1).</source>
        <translation>No se pueden borrar sus archivos (%1).</translation>
    </message>
    <message>
        <source>Its folder cannot be removed: %1.</source>
        <translation>No se puede borrar su carpeta: %1.</translation>
    </message>
</context>
<context>
    <name>StoreReviewUtility</name>
    <message>
        <source>Do you like Fablewick?</source>
        <translation>¿Te gusta Fablewick?</translation>
    </message>
    <message>
        <source>Grown-ups: a rating helps other families find Fablewick. It takes a minute.</source>
        <translation>Adultos: una valoración ayuda a otras familias a encontrar Fablewick. Solo lleva un minuto.</translation>
    </message>
    <message>
        <source>Rate it</source>
        <translation>Valorar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>StoryAddTextViewController</name>
    <message>
        <source>Add / Edit Text</source>
        <translation>Escribe tu texto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Azul oscuro</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Azul claro</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Verde oscuro</translation>
    </message>
    <message>
        <source>Light green</source>
        <translation>Verde claro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Font %1</source>
        <translation>Letra %1</translation>
    </message>
</context>
<context>
    <name>StoryBookButton</name>
    <message>
        <source>Untitled book</source>
        <translation>Libro sin título</translation>
    </message>
</context>
<context>
    <name>StoryBookCell</name>
    <message>
        <source>Author without a name</source>
        <translation>Autor sin nombre</translation>
    </message>
</context>
<context>
    <name>StoryBookMoviePopoverViewController</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Movie player</source>
        <translation>Reproductor de películas</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetir</translation>
    </message>
</context>
<context>
    <name>StoryBookPopoverViewController</name>
    <message>
        <source>Edit Book</source>
        <translation>Editar libro</translation>
    </message>
    <message>
        <source>View Book</source>
        <translation>Ver libro</translation>
    </message>
    <message>
        <source>Share Book</source>
        <translation>Compartir libro</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
</context>
<context>
    <name>StoryCanvasPagesCell</name>
    <message>
        <source>Move page</source>
        <translation>Mover página</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <source>Duplicate page</source>
        <translation>Copiar página</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Borrar página</translation>
    </message>
    <message>
        <source>Enter page text here</source>
        <translation>Escribe aquí el texto de la página</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Duplicate page %1</source>
        <translation>Copiar página %1</translation>
    </message>
    <message>
        <source>Delete page %1</source>
        <translation>Borrar página %1</translation>
    </message>
    <message>
        <source>Move page %1</source>
        <translation>Mover página %1</translation>
    </message>
    <message>
        <source>Subtitle of page %1</source>
        <translation>Subtítulo de la página %1</translation>
    </message>
    <message>
        <source>Cover page - no subtitle</source>
        <translation>Portada: sin subtítulo</translation>
    </message>
</context>
<context>
    <name>StoryCanvasPagesViewController</name>
    <message>
        <source>Add Page</source>
        <translation>+ Página</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>Tus páginas</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Your page could not be added</source>
        <translation>No se pudo añadir tu página</translation>
    </message>
    <message>
        <source>The page could not be duplicated</source>
        <translation>No se pudo copiar la página</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this page?</source>
        <translation>¿Seguro que quieres borrar esta página?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The page was not deleted</source>
        <translation>La página no se borró</translation>
    </message>
    <message>
        <source>The subtitle could not be saved</source>
        <translation>No se pudo guardar el subtítulo</translation>
    </message>
    <message>
        <source>The page could not be moved</source>
        <translation>No se pudo mover la página</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>StoryCanvasViewController</name>
    <message>
        <source>Narration level</source>
        <translation>Volumen de la voz</translation>
    </message>
    <message>
        <source>Record narration</source>
        <translation>Grabar tu voz</translation>
    </message>
    <message>
        <source>Play narration</source>
        <translation>Escuchar tu voz</translation>
    </message>
    <message>
        <source>Remove narration</source>
        <translation>Borrar tu voz</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Brushes</source>
        <translation>Pinceles</translation>
    </message>
    <message>
        <source>Stickers, photos and text</source>
        <translation>Stickers, fotos y texto</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Your page could not be saved</source>
        <translation>No se pudo guardar tu página</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Add a page</source>
        <translation>Añadir una página</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Your page could not be added</source>
        <translation>No se pudo añadir tu página</translation>
    </message>
    <message>
        <source>Delete Canvas</source>
        <translation>Borrar el dibujo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete everything on the canvas?</source>
        <translation>¿Seguro que quieres borrar todo el dibujo?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>This picture cannot be used</source>
        <translation>Esta imagen no se puede usar</translation>
    </message>
</context>
<context>
    <name>StoryCanvasViewControllerNew_iPhone</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Narration level</source>
        <translation>Volumen de la voz</translation>
    </message>
    <message>
        <source>Record narration</source>
        <translation>Grabar tu voz</translation>
    </message>
    <message>
        <source>Play narration</source>
        <translation>Escuchar tu voz</translation>
    </message>
    <message>
        <source>Remove narration</source>
        <translation>Borrar tu voz</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Brushes</source>
        <translation>Pinceles</translation>
    </message>
    <message>
        <source>Stickers, photos and text</source>
        <translation>Stickers, fotos y texto</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
</context>
<context>
    <name>StoryChooseColorView</name>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Elegido</translation>
    </message>
</context>
<context>
    <name>StoryChooseStickerPopoverViewController</name>
    <message>
        <source>Media</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Choose a photo</source>
        <translation>Elige una foto</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Take a photo</source>
        <translation>Saca una foto</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Add text</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Filter stickers</source>
        <translation>Buscar stickers</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>Stickers</translation>
    </message>
    <message>
        <source>No stickers match</source>
        <translation>No hay stickers con ese nombre</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>StoryCreateAuthorViewController</name>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>Cambiar foto</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Photo Library</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espera un poco...</translation>
    </message>
    <message>
        <source>This picture cannot be used</source>
        <translation>Esta imagen no se puede usar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please enter a name</source>
        <translation>Escribe un nombre</translation>
    </message>
</context>
<context>
    <name>StoryCreateBookViewController</name>
    <message>
        <source>Book Title</source>
        <translation>Título del libro</translation>
    </message>
    <message>
        <source>Book cover</source>
        <translation>Portada del libro</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Gris azulado</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Export book package…</source>
        <translation>Exportar paquete…</translation>
    </message>
    <message>
        <source>Cover colour %1</source>
        <translation>Color de portada %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Please enter a title</source>
        <translation>Escribe un título</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>StoryDataManager</name>
    <message>
        <source>Author %1</source>
        <translation>Autor %1</translation>
    </message>
</context>
<context>
    <name>StoryHomeCell</name>
    <message>
        <source>Delete %1</source>
        <translation>Borrar %1</translation>
    </message>
</context>
<context>
    <name>StoryHomeViewController</name>
    <message>
        <source>Authors</source>
        <translation>Autores</translation>
    </message>
    <message>
        <source>Grown-Ups</source>
        <translation>Adultos</translation>
    </message>
    <message>
        <source>Add Author</source>
        <translation>Añadir autor</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;? Their books cannot be brought back.</source>
        <translation>¿Borrar a “%1”? Sus libros no se podrán recuperar.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The author could not be deleted</source>
        <translation>No se pudo borrar el autor</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espera un poco...</translation>
    </message>
    <message>
        <source>The author could not be saved</source>
        <translation>No se pudo guardar el autor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>StoryLibraryViewController</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Add Book</source>
        <translation>Añadir libro</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>‹</source>
        <translation>‹</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>%1&apos;s Books</source>
        <translation>Libros de %1</translation>
    </message>
    <message>
        <source>Portrait of %1</source>
        <translation>Retrato de %1</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Libros</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Rename/Cover</source>
        <translation>Título/Portada</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Export book package…</source>
        <translation>Exportar paquete…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;? Its pages cannot be brought back.</source>
        <translation>¿Borrar “%1”? Sus páginas no se podrán recuperar.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The book was not deleted</source>
        <translation>El libro no se borró</translation>
    </message>
    <message>
        <source>The book was not created</source>
        <translation>El libro no se creó</translation>
    </message>
    <message>
        <source>The book has no page</source>
        <translation>El libro no tiene páginas</translation>
    </message>
    <message>
        <source>The book was not changed</source>
        <translation>El libro no se cambió</translation>
    </message>
    <message>
        <source>Your pictures were successfully saved</source>
        <translation>Tus imágenes se guardaron bien</translation>
    </message>
    <message>
        <source>Your video was successfully saved</source>
        <translation>Tu película se guardó bien</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>StoryMoviePlayerViewController</name>
    <message>
        <source>Movie player</source>
        <translation>Reproductor de películas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>StoryObject</name>
    <message>
        <source>It is no longer in the list.</source>
        <translation>Ya no está en la lista.</translation>
    </message>
    <message>
        <source>The list cannot be saved.</source>
        <translation>No se puede guardar la lista.</translation>
    </message>
</context>
<context>
    <name>StoryProgressOverlay</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espera un poco...</translation>
    </message>
</context>
<context>
    <name>StoryStickerItem</name>
    <message>
        <source>Sticker: %1</source>
        <translation>Sticker: %1</translation>
    </message>
</context>
<context>
    <name>StoryTextField</name>
    <message>
        <source>Clear text</source>
        <translation>Borrar texto</translation>
    </message>
</context>
<context>
    <name>StoryWindow</name>
    <message>
        <source>Fablewick</source>
        <translation>Fablewick</translation>
    </message>
</context>
<context>
    <name>SupportRequestController</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Picture to send</source>
        <translation>Imagen para enviar</translation>
    </message>
    <message>
        <source>Add a Picture</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Ayuda y opiniones</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The support service cannot be reached. Please check the connection to the internet and try again.</source>
        <translation>No se puede conectar con el servicio de ayuda. Revisa la conexión a internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The support service refused the connection. Please try again later.</source>
        <translation>El servicio de ayuda rechazó la conexión. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>The support service did not answer in time. Please try again later.</source>
        <translation>El servicio de ayuda no respondió a tiempo. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>The support service could not take the request. Please try again later.</source>
        <translation>El servicio de ayuda no pudo recibir la solicitud. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Please describe your issue or feedback</source>
        <translation>Describe tu problema o tu opinión</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Lo sentimos</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Failed to submit ticket</source>
        <translation>No se pudo enviar la solicitud</translation>
    </message>
    <message>
        <source>We&apos;ll be in touch as soon as possible.</source>
        <translation>Te responderemos lo antes posible.</translation>
    </message>
    <message>
        <source>Your picture could not be sent with it.</source>
        <translation>No se pudo enviar tu imagen con la solicitud.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>¡Gracias!</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save the support request</source>
        <translation>Guardar la solicitud de ayuda</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Support request</source>
        <translation>Solicitud de ayuda</translation>
    </message>
    <message>
        <source>The request could not be saved</source>
        <translation>No se pudo guardar la solicitud</translation>
    </message>
    <message>
        <source>Your request is saved as &quot;%1&quot;.</source>
        <translation>Tu solicitud se guardó como “%1”.</translation>
    </message>
    <message>
        <source>Your request is saved as &quot;%1&quot;, its picture as &quot;%2&quot;.</source>
        <translation>Tu solicitud se guardó como “%1” y su imagen como “%2”.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espera un poco...</translation>
    </message>
    <message>
        <source>This picture cannot be used</source>
        <translation>Esta imagen no se puede usar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Change Picture</source>
        <translation>Cambiar imagen</translation>
    </message>
</context>
<context>
    <name>SupportRequestFile</name>
    <message>
        <source>Subject: %1</source>
        <translation>Asunto: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>Correo electrónico: %1</translation>
    </message>
    <message>
        <source>Program: Fablewick %1</source>
        <translation>Programa: Fablewick %1</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Imagen: %1</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar la imagen como “%1”: %2</translation>
    </message>
    <message>
        <source>The request could not be saved as &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar la solicitud como “%1”: %2</translation>
    </message>
</context>
<context>
    <name>ToolPageTabs</name>
    <message>
        <source>Tool pages</source>
        <translation>Páginas de herramientas</translation>
    </message>
</context>
<context>
    <name>VideoFrameRenderer</name>
    <message>
        <source>by</source>
        <translation>por</translation>
    </message>
</context>
<context>
    <name>WavFormView</name>
    <message>
        <source>Microphone level</source>
        <translation>Nivel del micrófono</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Parar la grabación</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Fablewick</source>
        <translation>Fablewick</translation>
    </message>
</context>
</TS>
